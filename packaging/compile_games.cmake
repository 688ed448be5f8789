# SPDX-License-Identifier: MIT
#
# Run by `cmake --install` (see ORRIMO_INSTALL_BYTECODE in CMakeLists.txt): compiles the
# installed games' modules under games_dir, relative to the install prefix, with games_python.

set(games_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${games_dir}")
message(STATUS "Compiling: ${games_root}")
execute_process(
  COMMAND sh -c "umask 022 && exec \"$0\" -m compileall -q --invalidation-mode checked-hash -d games \"$1\""
          "${games_python}" "${games_root}"
  COMMAND_ERROR_IS_FATAL ANY)
