# Builds the packages afresh into OUTPUT for the package tests: cmake -P with BUILD_DIR, OUTPUT,
# CPACK and GENERATORS (comma-separated).
file(REMOVE_RECURSE "${OUTPUT}")
string(REPLACE "," ";" generators "${GENERATORS}")
execute_process(
  COMMAND "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUTPUT}" -G "${generators}"
  COMMAND_ERROR_IS_FATAL ANY)
