# SPDX-License-Identifier: MIT
#
# The sanitizer build's report directory (one subdirectory per test, made at configure time).
#   ACTION=clear  removes the reports of an earlier run, keeping the directories
#   ACTION=check  prints every report and fails if there is any
file(GLOB_RECURSE reports LIST_DIRECTORIES false "${REPORTS}/*")
if(ACTION STREQUAL "clear")
  if(reports)
    file(REMOVE ${reports})
  endif()
elseif(ACTION STREQUAL "check")
  foreach(report ${reports})
    file(READ ${report} text)
    message("==== ${report}\n${text}")
  endforeach()
  list(LENGTH reports count)
  if(count GREATER 0)
    message(FATAL_ERROR "${count} sanitizer report(s), listed above")
  endif()
  message("no sanitizer report")
else()
  message(FATAL_ERROR "ACTION must be clear or check")
endif()
