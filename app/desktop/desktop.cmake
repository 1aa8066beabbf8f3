# The desktop program `pawspa` (and `pawspa-dev`, its developer flavour; SDL2, SDL2_ttf, SDL2_image, SDL2_mixer) and its tests.
pkg_check_modules(PAWSPA_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)

file(GLOB pawspa_desktop_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/desktop/*.cpp)
list(REMOVE_ITEM pawspa_desktop_srcs ${CMAKE_SOURCE_DIR}/app/desktop/main.cpp)
add_library(pawspa_desktop STATIC ${pawspa_desktop_srcs})
target_link_libraries(pawspa_desktop PUBLIC pawspa_app PkgConfig::PAWSPA_SDL)
# SDL's headers are system headers: keep their warnings out of ours.
get_target_property(_pawspa_sdl_inc PkgConfig::PAWSPA_SDL INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(pawspa_desktop SYSTEM PUBLIC ${_pawspa_sdl_inc})

pawspa_flavoured_executable(pawspa pawspa_desktop ${CMAKE_SOURCE_DIR}/app/desktop/main.cpp)

# Tests of the desktop program: they run with SDL's offscreen video driver (no display needed).
file(GLOB_RECURSE pawspa_desktop_test_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/desktop/*.cpp)
if(pawspa_desktop_test_srcs)
  enable_testing()
  include(GoogleTest)
  add_executable(desktop_tests ${pawspa_desktop_test_srcs})
  target_link_libraries(desktop_tests PRIVATE pawspa_desktop pawspa_flavour_release GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(desktop_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(desktop_tests PRIVATE
    PAWSPA_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    PAWSPA_DESKTOP_BIN="$<TARGET_FILE:pawspa>")
  add_dependencies(desktop_tests pawspa)
  pawspa_test_flags(desktop_tests)
  # SDL's video drivers keep allocations to the end of the process, which LeakSanitizer reports;
  # the tests choose SDL's offscreen video and dummy audio drivers themselves.
  gtest_discover_tests(desktop_tests DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()

# Every label of the shipped designs fits its box in every language on the four phone screens.
if(pawspa_desktop_test_srcs)
  add_test(NAME desktop.text_fit COMMAND $<TARGET_FILE:pawspa> --check-text-fit --data-dir ${CMAKE_SOURCE_DIR}/data)
  set_tests_properties(desktop.text_fit PROPERTIES TIMEOUT 300 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()

# The same program on a virtual X display, when Xvfb is installed.
find_program(PAWSPA_XVFB_RUN xvfb-run)
if(PAWSPA_XVFB_RUN AND pawspa_desktop_test_srcs)
  add_test(NAME desktop.xvfb_screenshot
           COMMAND sh -c "mkdir -p \"$2\" && env -u SDL_VIDEODRIVER \"$0\" -a \"$1\" --geometry 360x640 --mute --user-dir \"$2/xvfb-user\" --screenshot \"$2/xvfb.png\" --after 0.5 && test -s \"$2/xvfb.png\""
                   ${PAWSPA_XVFB_RUN} $<TARGET_FILE:pawspa> ${CMAKE_BINARY_DIR}/desktop-shots)
  set_tests_properties(desktop.xvfb_screenshot PROPERTIES TIMEOUT 120 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()

# The window's benchmarks (SDL2_mixer loading the shipped clips).
file(GLOB pawspa_desktop_bench_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/desktop/*.cpp)
if(PAWSPA_BENCH AND pawspa_desktop_bench_srcs)
  find_package(benchmark REQUIRED)
  add_executable(desktop_bench ${pawspa_desktop_bench_srcs})
  target_link_libraries(desktop_bench PRIVATE pawspa_desktop pawspa_flavour_release benchmark::benchmark benchmark::benchmark_main)
endif()
