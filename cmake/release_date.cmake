# SPDX-License-Identifier: MIT
#
# orrimo_release_date(CHANGELOG OUT): the date of the release being built, as YYYY-MM-DD (UTC),
# for the AppStream release and the manual page: that of CHANGELOG's newest entry that is not a
# binary-only upload, since a binNMU rebuilds the same release and must not move its date.
# Without the changelog or dpkg-parsechangelog: SOURCE_DATE_EPOCH's date where it is set, else
# today's.
#
# As a script, `cmake -DCHANGELOG=FILE -P release_date.cmake` writes that date on standard output.

function(orrimo_release_date changelog out)
  find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
  set(epoch "")
  if(EXISTS "${changelog}" AND DPKG_PARSECHANGELOG)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${changelog} --format rfc822 --all
      OUTPUT_VARIABLE entries RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-parsechangelog cannot read ${changelog}")
    endif()
    # One paragraph per entry, newest first; the changes' lines start with a blank, so a field
    # is a line's start.
    string(REGEX MATCHALL "\n(Source|Binary-Only|Timestamp): [^\n]*" fields "\n${entries}")
    foreach(field ${fields})
      string(STRIP "${field}" field)
      if(field MATCHES "^Source: ")
        set(binary_only FALSE)
      elseif(field STREQUAL "Binary-Only: yes")
        set(binary_only TRUE)
      elseif(field MATCHES "^Timestamp: ([0-9]+)$" AND NOT binary_only)
        set(epoch ${CMAKE_MATCH_1})
        break()
      endif()
    endforeach()
    if(epoch STREQUAL "")
      message(FATAL_ERROR "${changelog} has no entry but binary-only ones")
    endif()
  endif()
  if(epoch STREQUAL "")
    string(TIMESTAMP date "%Y-%m-%d" UTC)
  else()
    # string(TIMESTAMP) formats SOURCE_DATE_EPOCH's time where it is set.
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP date "%Y-%m-%d" UTC)
    # An empty value unsets it, as it was unset before.
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  endif()
  set(${out} ${date} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  orrimo_release_date("${CHANGELOG}" date)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${date}")
endif()
