#pragma once
// Included first in every test program of the sanitizer tree (the build's -include). nlohmann
// leaves the reads it does not check itself to an assertion: a missing key read through a const
// operator[] is undefined, and with NDEBUG the assertion is gone, so one tree sees null and
// another garbage. Here the assertion stays on and stops the test, naming the read's place.
// Under a sanitizer the stack is printed too: it names the test's own line.
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define PAWSPA_JSON_CHECK_STACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAWSPA_JSON_CHECK_STACK 1
#endif
#endif
#ifdef PAWSPA_JSON_CHECK_STACK
extern "C" void __sanitizer_print_stack_trace();
#endif

namespace testsupport {
[[noreturn]] inline void json_read_check_failed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: unchecked JSON read (%s): read the key with contains() or at()\n", file, line,
               condition);
#ifdef PAWSPA_JSON_CHECK_STACK
  __sanitizer_print_stack_trace();
#endif
  std::abort();
}
}  // namespace testsupport

#define JSON_ASSERT(x) ((x) ? static_cast<void>(0) : ::testsupport::json_read_check_failed(#x, __FILE__, __LINE__))
