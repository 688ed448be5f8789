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
  message(FATAL_ERROR "ORRIMO_FUZZ needs clang (for example -DCMAKE_CXX_COMPILER=clang++-14)")
endif()

# Every test of the sanitizer build runs with these settings, which reach the launcher's
# children through the environment. Reports go to files, one directory per test, and a last
# test fails if any was written: a report from a child whose output a test ignores, or whose
# exit status it expects to be 1 anyway, still fails the suite.
function(orrimo_sanitize_tests directory)
  if(NOT ORRIMO_SANITIZE)
    return()
  endif()
  set(reports ${CMAKE_BINARY_DIR}/sanitizer-reports)
  set(supp ${CMAKE_SOURCE_DIR}/tests/sanitizers)
  add_test(NAME sanitizer-reports-clear
    COMMAND ${CMAKE_COMMAND} -DREPORTS=${reports} -DACTION=clear -P ${supp}/reports.cmake)
  add_test(NAME sanitizer-reports
    COMMAND ${CMAKE_COMMAND} -DREPORTS=${reports} -DACTION=check -P ${supp}/reports.cmake)
  set_tests_properties(sanitizer-reports-clear PROPERTIES FIXTURES_SETUP sanitizer_reports)
  set_tests_properties(sanitizer-reports PROPERTIES FIXTURES_CLEANUP sanitizer_reports)
  get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
  foreach(test ${tests})
    file(MAKE_DIRECTORY ${reports}/${test})
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED sanitizer_reports)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
      "ASAN_OPTIONS=log_path=${reports}/${test}/asan:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
      "LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=log_path=${reports}/${test}/ubsan:print_stacktrace=1:halt_on_error=1")
  endforeach()
endfunction()
