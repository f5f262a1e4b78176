# Makes one shipped text file in the build tree (cmake -P):
#
#   cmake -D OUTPUT=<file> -D INPUTS=<file>[;<file>...] [-D RENDER=<program;args>]
#         [-D NEWLINE=CRLF] -P ship-file.cmake
#
# OUTPUT gets the bytes of the INPUTS one after the other, as cat gives them,
# but with a line break after an input that does not end with one, so that
# the next one starts on a line of its own; with RENDER, the standard output
# of that program run on the one input instead. With NEWLINE=CRLF every line
# ends in CR LF, for Windows users' editors.
cmake_minimum_required(VERSION 3.25)

if(RENDER)
  execute_process(COMMAND ${RENDER} "${INPUTS}" OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${RENDER} ${INPUTS} failed: ${status}")
  endif()
  set(pieces "")
else()
  set(line_break "${OUTPUT}.line-break")
  file(WRITE "${line_break}" "\n")
  set(pieces "")
  foreach(input IN LISTS INPUTS)
    list(APPEND pieces "${input}")
    file(SIZE "${input}" size)
    if(size GREATER 0)
      math(EXPR last "${size} - 1")
      file(READ "${input}" last_byte OFFSET ${last} HEX)
      if(NOT last_byte STREQUAL "0a")
        list(APPEND pieces "${line_break}")
      endif()
    endif()
  endforeach()
endif()

if(NEWLINE STREQUAL "CRLF")
  # file(READ) gives CR LF as LF already; a lone CR stays.
  foreach(piece IN LISTS pieces)
    file(READ "${piece}" part)
    string(APPEND text "${part}")
  endforeach()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${OUTPUT}" "${text}")
elseif(RENDER)
  file(WRITE "${OUTPUT}" "${text}")
else()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E cat ${pieces} OUTPUT_FILE "${OUTPUT}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot join ${INPUTS}")
  endif()
endif()
if(line_break)
  file(REMOVE "${line_break}")
endif()
