# What the test folders share: the launcher they start programs with, and
# the labels every test carries.
include_guard(GLOBAL)
find_package(MPI REQUIRED COMPONENTS C)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# mpirun as the tests start it: as root, more processes than cores.
set(HPF_MPIRUN ${MPIEXEC_EXECUTABLE} --allow-run-as-root --oversubscribe)
# The same as one argument, for the scripts that split it themselves.
string(REPLACE ";" " " HPF_MPIRUN_ARG "${HPF_MPIRUN}")

# unit: one process, none of the below; mpi: processes under mpirun;
# chain: a program through the instrumenters (and the build) to its run;
# corpus: Fortran written by others, fetched by scripts/fetch_corpus.sh;
# fuzz: random or damaged input.
set(HPF_TEST_LABELS unit mpi chain corpus fuzz)

# hpf_labels(LABEL... TESTS NAME...): adds the labels to the tests.
function(hpf_labels)
  cmake_parse_arguments(L "" "" "TESTS" ${ARGN})
  if(NOT L_UNPARSED_ARGUMENTS OR NOT L_TESTS)
    message(FATAL_ERROR "hpf_labels: labels and TESTS expected")
  endif()
  foreach(l ${L_UNPARSED_ARGUMENTS})
    if(NOT l IN_LIST HPF_TEST_LABELS)
      message(FATAL_ERROR "hpf_labels: ${l} is none of ${HPF_TEST_LABELS}")
    endif()
  endforeach()
  set_property(TEST ${L_TESTS} APPEND PROPERTY LABELS ${L_UNPARSED_ARGUMENTS})
endfunction()

# hpf_gtests(TARGET [TEST_PREFIX P] [PROPERTIES ...]): the target's Google
# Test cases, each a test labelled unit, listed when ctest starts.
function(hpf_gtests target)
  cmake_parse_arguments(G "" "TEST_PREFIX" "PROPERTIES" ${ARGN})
  set(prefix)
  if(G_TEST_PREFIX)
    set(prefix TEST_PREFIX ${G_TEST_PREFIX})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${prefix} PROPERTIES LABELS unit ${G_PROPERTIES})
endfunction()

# Every test carries at least one of the labels: ctest lists none without.
string(REPLACE ";" "|" any_label "${HPF_TEST_LABELS}")
add_test(NAME tests_labelled
  COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${CMAKE_BINARY_DIR} -N -LE "^(${any_label})$")
set_tests_properties(tests_labelled PROPERTIES LABELS unit PASS_REGULAR_EXPRESSION "Total Tests: 0")
