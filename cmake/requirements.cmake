# SPDX-License-Identifier: MIT
#
# What the launcher and its games need, each minimum stated once: the packages' dependencies
# and the tests take them from here, and from what was found.
#   ORRIMO_MIN_PYTHON, ORRIMO_MIN_QT, ORRIMO_MIN_PYQT6, ORRIMO_MIN_SIMDJSON   the minimums
#   ORRIMO_PYTHON        the games' interpreter, every symbolic link resolved
#   ORRIMO_PYQT6_VERSION the PyQt6 that interpreter imports
set(ORRIMO_MIN_PYTHON 3.11)
set(ORRIMO_MIN_QT 6.4)
set(ORRIMO_MIN_PYQT6 6.4)
set(ORRIMO_MIN_SIMDJSON 3)

# The games run on the interpreter that has PyQt6; on some machines another python3 without it
# comes first on PATH, so the default is Debian's, and -DPython3_EXECUTABLE=... names another.
set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The games' Python interpreter")
find_package(Python3 ${ORRIMO_MIN_PYTHON} REQUIRED COMPONENTS Interpreter Development.Embed)
file(REAL_PATH "${Python3_EXECUTABLE}" ORRIMO_PYTHON)

# Every game imports PyQt6 from the interpreter the launcher embeds, on the launcher's own Qt.
execute_process(
  COMMAND ${ORRIMO_PYTHON} -B -c "from PyQt6 import QtCore, QtWidgets; print(QtCore.PYQT_VERSION_STR)"
  RESULT_VARIABLE pyqt6_result
  OUTPUT_VARIABLE ORRIMO_PYQT6_VERSION
  ERROR_VARIABLE pyqt6_error
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT pyqt6_result EQUAL 0)
  message(FATAL_ERROR "The games need PyQt6 ${ORRIMO_MIN_PYQT6} or later, which ${ORRIMO_PYTHON} "
    "cannot import:\n${pyqt6_error}\nInstall it (on Debian: python3-pyqt6), or name an "
    "interpreter that has it with -DPython3_EXECUTABLE=...")
endif()
if(ORRIMO_PYQT6_VERSION VERSION_LESS ORRIMO_MIN_PYQT6)
  message(FATAL_ERROR "The games need PyQt6 ${ORRIMO_MIN_PYQT6} or later; ${ORRIMO_PYTHON} has "
    "${ORRIMO_PYQT6_VERSION}.")
endif()

# Searched for once, for every target: the tests' Qt Test is needed only where tests are built.
find_package(Qt6 ${ORRIMO_MIN_QT} REQUIRED COMPONENTS Widgets Svg OPTIONAL_COMPONENTS Test)
# simdjson's version file accepts only its own major.minor, so a version asked of
# find_package() would refuse every newer release; the minimum is checked here instead.
find_package(simdjson REQUIRED)
if(simdjson_VERSION VERSION_LESS ORRIMO_MIN_SIMDJSON)
  message(FATAL_ERROR "The launcher needs simdjson ${ORRIMO_MIN_SIMDJSON} or later; found "
    "${simdjson_VERSION} (on Debian: libsimdjson-dev).")
endif()
message(STATUS "Games' interpreter: ${ORRIMO_PYTHON} (Python ${Python3_VERSION}, "
  "PyQt6 ${ORRIMO_PYQT6_VERSION}); Qt ${Qt6_VERSION}; simdjson ${simdjson_VERSION}")
