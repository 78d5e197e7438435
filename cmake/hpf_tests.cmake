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
# the order ctest starts them in on a fresh build: label, cost
set(HPF_TEST_COSTS corpus 400 fuzz 300 chain 200 mpi 100)

# On a loaded machine: -DHPF_TEST_TIME_SCALE=N multiplies every test's time
# limit by N and hands N to the tests, whose own limits and waits grow alike
# (tests/support/runs.py, run_lib.sh). A test without a limit has ctest's 1500 s.
set(HPF_TEST_TIME_SCALE 1 CACHE STRING "Factor (a whole number) on the tests' time limits")
function(hpf_scale_timeouts)
  if(HPF_TEST_TIME_SCALE LESS_EQUAL 1)
    return()
  endif()
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t ${tests})
    get_test_property(${t} TIMEOUT s)
    if(NOT s)
      set(s 1500)
    endif()
    math(EXPR s "${s} * ${HPF_TEST_TIME_SCALE}")
    set_tests_properties(${t} PROPERTIES TIMEOUT ${s})
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT HPF_TEST_TIME_SCALE=${HPF_TEST_TIME_SCALE})
  endforeach()
endfunction()

# The ctest slots a test under mpirun holds unless it says how many it takes.
# One keeps a few cores busy while such tests wait on their programs; 2 runs
# one at a time on two cores (slower overall, but never eight processes there).
set(HPF_MPI_PROCESSORS 1 CACHE STRING "ctest slots of a test under mpirun")
function(hpf_mpi_processors)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t ${tests})
    get_test_property(${t} LABELS labels)
    get_test_property(${t} PROCESSORS n)
    if("mpi" IN_LIST labels AND n STREQUAL "NOTFOUND")
      set_tests_properties(${t} PROPERTIES PROCESSORS ${HPF_MPI_PROCESSORS})
    endif()
  endforeach()
endfunction()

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
  # Every test of the folder has its limit by the end of the folder's file.
  get_property(scaled DIRECTORY PROPERTY HPF_TIMEOUTS_SCALED SET)
  if(NOT scaled)
    set_property(DIRECTORY PROPERTY HPF_TIMEOUTS_SCALED 1)
    cmake_language(DEFER CALL hpf_scale_timeouts)
    cmake_language(DEFER CALL hpf_mpi_processors)
  endif()
  # Long runs first: a fresh build directory has no timings for ctest to
  # order by, and a long test started last holds the whole run.
  foreach(l corpus fuzz chain mpi)
    if(l IN_LIST L_UNPARSED_ARGUMENTS)
      list(FIND HPF_TEST_COSTS ${l} k)
      math(EXPR k "${k} + 1")
      list(GET HPF_TEST_COSTS ${k} cost)
      set_property(TEST ${L_TESTS} PROPERTY COST ${cost})
      break()
    endif()
  endforeach()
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

# hpf_chain_tests(PREFIX SCRIPT [PROGS P...] [NOMPI] [TIMEOUT S]): a
# program's runs through the chain with each call set, one test per program
# and call set (PREFIX_P_MODE, or PREFIX_MODE without PROGS), each running
# `SCRIPT [P] MODE BINDIR SOURCEDIR [MPIRUN...]`, labelled chain (and mpi).
function(hpf_chain_tests prefix script)
  cmake_parse_arguments(C "NOMPI" "TIMEOUT" "PROGS" ${ARGN})
  if(NOT C_TIMEOUT)
    set(C_TIMEOUT 300)
  endif()
  set(launcher ${HPF_MPIRUN})
  set(labels chain mpi)
  if(C_NOMPI)
    set(launcher)
    set(labels chain)
  endif()
  set(progs ${C_PROGS})
  if(NOT progs)
    set(progs "-")
  endif()
  foreach(prog ${progs})
    foreach(mode batch later)
      if(prog STREQUAL "-")
        set(name ${prefix}_${mode})
        set(args ${mode})
      else()
        set(name ${prefix}_${prog}_${mode})
        set(args ${prog} ${mode})
      endif()
      add_test(NAME ${name}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${args}
                ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${CMAKE_CURRENT_SOURCE_DIR} ${launcher})
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT ${C_TIMEOUT})
      hpf_labels(${labels} TESTS ${name})
    endforeach()
  endforeach()
endfunction()

# Every test carries at least one of the labels: ctest lists none without.
string(REPLACE ";" "|" any_label "${HPF_TEST_LABELS}")
add_test(NAME tests_labelled
  COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${CMAKE_BINARY_DIR} -N -LE "^(${any_label})$")
set_tests_properties(tests_labelled PROPERTIES LABELS unit PASS_REGULAR_EXPRESSION "Total Tests: 0")
