# SPDX-License-Identifier: MIT
#
# Hardening builds, each in a build directory of its own (see the Makefile):
#   ORRIMO_SANITIZE  everything, tests included, with AddressSanitizer and UndefinedBehaviorSanitizer
#   ORRIMO_FUZZ      the manifest fuzzer (clang only), in fuzz/
option(ORRIMO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORRIMO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(ORRIMO_SANITIZE)
  # Undefined behaviour aborts rather than printing and going on, so that no report can pass
  # unnoticed in a child whose exit status a test does not look at.
  set(ORRIMO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${ORRIMO_SANITIZER_FLAGS})
  add_link_options(${ORRIMO_SANITIZER_FLAGS})
endif()

if(ORRIMO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ORRIMO_FUZZ needs clang (for example -DCMAKE_CXX_COMPILER=clang++)")
endif()
if(ORRIMO_FUZZ)
  # The core is compiled once, with the fuzzer's coverage and the sanitizers; the fuzzer links
  # the engine itself.
  set(ORRIMO_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${ORRIMO_FUZZ_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# Every test of the sanitizer build runs with these settings, which reach the launcher's
# children through the environment. Memory error and leak reports go to files, one directory
# per test, and a last test fails if any was written: a report from a child whose output a
# test ignores, or whose exit status it expects to be 1 anyway, still fails the suite. Called at the end of the
# directory that defines the tests.
function(orrimo_sanitize_tests)
  if(NOT ORRIMO_SANITIZE)
    return()
  endif()
  set(reports ${CMAKE_BINARY_DIR}/sanitizer-reports)
  set(supp ${CMAKE_SOURCE_DIR}/tests/sanitizers)
  get_property(tests DIRECTORY PROPERTY TESTS)
  add_test(NAME sanitizer-reports-clear
    COMMAND ${CMAKE_COMMAND} -DREPORTS=${reports} -DACTION=clear -P ${supp}/reports.cmake)
  add_test(NAME sanitizer-reports
    COMMAND ${CMAKE_COMMAND} -DREPORTS=${reports} -DACTION=check -P ${supp}/reports.cmake)
  set_tests_properties(sanitizer-reports-clear PROPERTIES FIXTURES_SETUP sanitizer_reports)
  set_tests_properties(sanitizer-reports PROPERTIES FIXTURES_CLEANUP sanitizer_reports)
  # They frame every test, whichever label is run.
  set_tests_properties(sanitizer-reports-clear sanitizer-reports PROPERTIES
    LABELS "unit;e2e;package;slow")
  # handle_segv, handle_sigbus, handle_sigfpe: in run mode the launcher is the game, and a
  # game that dies by a signal must die by it, as it would under python3 -m (the window then
  # reports the exit code Qt gives it), with Python's own fault handler saying where; the
  # sanitizer's handler would turn that into exit status 1.
  # A fault in our own code still kills the process and fails its test.
  # fast_unwind_on_malloc, malloc_context_size: full allocation stacks, through the
  # interpreter's frames, so that the leak suppressions can match on the calls they name.
  set(asan log_path=${reports}/@test@/asan detect_leaks=1 strict_string_checks=1
      detect_stack_use_after_return=1 check_initialization_order=1
      handle_segv=0 handle_sigbus=0 handle_sigfpe=0
      fast_unwind_on_malloc=0 malloc_context_size=256)
  set(lsan suppressions=${supp}/lsan.supp print_suppressions=0)
  # The undefined-behaviour checks write to standard error whatever log_path says (they share
  # the address sanitizer's runtime), so they abort instead: a test sees a crash, not status 1.
  set(ubsan print_stacktrace=1 halt_on_error=1 abort_on_error=1)
  string(REPLACE ";" ":" asan "${asan}")
  string(REPLACE ";" ":" lsan "${lsan}")
  string(REPLACE ";" ":" ubsan "${ubsan}")
  foreach(test ${tests})
    file(MAKE_DIRECTORY ${reports}/${test})
    string(REPLACE "@test@" "${test}" test_asan "${asan}")
    # A test may add options of its own through the ORRIMO_ASAN_OPTIONS test property.
    get_property(extra TEST ${test} PROPERTY ORRIMO_ASAN_OPTIONS)
    if(extra)
      string(REPLACE ";" ":" extra "${extra}")
      string(APPEND test_asan ":${extra}")
    endif()
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED sanitizer_reports)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
      "ASAN_OPTIONS=${test_asan}" "LSAN_OPTIONS=${lsan}" "UBSAN_OPTIONS=${ubsan}")
  endforeach()
endfunction()
