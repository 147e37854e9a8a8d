# suite_program(<name> SOURCES <files...> [LIBS <libraries...>])
# One console program of the suite; the platform layers are always linked.
# Its name joins the global list SUITE_PROGRAMS.
function(suite_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS} platform platform_stdout)
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()

# suite_tests(<name> SOURCES <files...> [LIBS <libraries...>] [PROGRAMS <programs...>])
# A GoogleTest executable. PROGRAMS are the suite programs its end-to-end
# tests run; they are built before it.
function(suite_tests name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROGRAMS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} testkit platform GTest::gtest_main)
  # The test code itself is compiled without optimisation, which makes it
  # build several times faster (above all with the sanitizers); the programs
  # and routines under test keep the build's own optimisation.
  target_compile_options(${name} PRIVATE -O0)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <vector>)
  if(T_PROGRAMS)
    add_dependencies(${name} ${T_PROGRAMS})
  endif()
  gtest_discover_tests(${name} PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
endfunction()
