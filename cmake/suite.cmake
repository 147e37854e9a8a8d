# suite_program(<name> SOURCES <files...> [LIBS <libraries...>])
# One console program of the suite; the platform layers are always linked.
# Its name joins the global list SUITE_PROGRAMS.
function(suite_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS} platform platform_stdout)
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()

# The test code is compiled without optimisation, which makes it build
# several times faster (above all with the sanitizers); the programs and
# routines under test keep the build's own optimisation.
set(SUITE_TEST_COMPILE_OPTIONS -O0)

# GoogleTest as a precompiled header, made once for the whole build and used
# by every test executable. A header made with other flags than a source's
# own would be passed over by GCC, so every test executable compiles with the
# flags of this target, and -Winvalid-pch (an error under -Werror) says so
# when one would not fit.
add_library(suite_test_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/test_pch.cpp)
target_link_libraries(suite_test_pch PRIVATE GTest::gtest)
target_compile_options(suite_test_pch PRIVATE ${SUITE_TEST_COMPILE_OPTIONS})
target_precompile_headers(suite_test_pch PRIVATE <gtest/gtest.h> <string> <vector>)

# suite_tests(<name> SOURCES <files...> [LIBS <libraries...>] [PROGRAMS <programs...>])
# A GoogleTest executable. PROGRAMS are the suite programs its end-to-end
# tests run; they are built before it.
function(suite_tests name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROGRAMS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} testkit platform GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${SUITE_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM suite_test_pch)
  if(T_PROGRAMS)
    add_dependencies(${name} ${T_PROGRAMS})
  endif()
  gtest_discover_tests(${name} PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
endfunction()
