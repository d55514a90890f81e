# Project-wide compile options: strict warnings everywhere, sanitizers on request.
add_library(tavern_options INTERFACE)
target_compile_options(tavern_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 reports false -Wrestrict overlaps inside std::string concatenation at -O3
# (GCC bug 105329); the warning stays on for other compilers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tavern_options INTERFACE -Wno-restrict)
endif()
if(TAVERN_WERROR)
  target_compile_options(tavern_options INTERFACE -Werror)
endif()
if(TAVERN_SANITIZE)
  target_compile_options(tavern_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(tavern_options INTERFACE -fsanitize=address,undefined)
endif()

# tavern_add_tests(<name> SOURCES ... LIBS ...): one GoogleTest executable, its cases found by
# ctest. A library's tests may be split into several, one per part (tests/tavern, tests/ui).
function(tavern_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tavern_options GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# tavern_add_bench(<name> SOURCES ... LIBS ...): one Google Benchmark program.
function(tavern_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tavern_options benchmark::benchmark benchmark::benchmark_main)
endfunction()
