/*
 * Times sealing and opening of one 64 KiB JSON text under a shared key, reporting throughput in
 * bytes.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/storage/cipher.h"

namespace {

constexpr std::string_view kKey = "BenchSaveKeyAbcd";

std::string sample_json(std::size_t bytes) {
  std::string text = "[";
  while (text.size() + 64 < bytes) text += R"({"index":101,"Report_Check_num":3,"Report_Get":0},)";
  text += R"({"index":0}])";
  // Only pads at this size: a row is 50 characters and the closing one 12, so stopping 64 short
  // leaves room for both.
  text.resize(bytes, ' ');
  return text;
}

void BM_SealText64K(benchmark::State& state) {
  const std::string plain = sample_json(64 * 1024);
  for (auto _ : state) benchmark::DoNotOptimize(engine::seal_text(kKey, plain));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(plain.size()));
}
BENCHMARK(BM_SealText64K);

void BM_OpenText64K(benchmark::State& state) {
  // Sealed once, before the loop, so that only opening is timed.
  const std::string sealed = engine::seal_text(kKey, sample_json(64 * 1024));
  for (auto _ : state) benchmark::DoNotOptimize(engine::open_text(kKey, sealed));
  // Counts plain bytes, not sealed.size(), so the rate compares with sealing's.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 64 * 1024);
}
BENCHMARK(BM_OpenText64K);

}  // namespace
