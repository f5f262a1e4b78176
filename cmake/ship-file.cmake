# Makes one shipped text file in the build tree (cmake -P):
#
#   cmake -D OUTPUT=<file> -D INPUTS=<file>[;<file>...] [-D RENDER=<program;args>]
#         [-D NEWLINE=CRLF] -P ship-file.cmake
#
# OUTPUT gets the INPUTS one after the other, each ended by a line break when
# it lacks one, so that the next one starts on a line of its own; with RENDER,
# the standard output of that program run on the one input instead. With
# NEWLINE=CRLF every line ends in CR LF, for Windows users' editors; else the
# bytes stay as they are.
cmake_minimum_required(VERSION 3.25)

set(text "")
if(RENDER)
  execute_process(COMMAND ${RENDER} "${INPUTS}" OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${RENDER} ${INPUTS} failed: ${status}")
  endif()
else()
  foreach(input IN LISTS INPUTS)
    file(READ "${input}" part)
    if(NOT part MATCHES "\n$" AND NOT part STREQUAL "")
      string(APPEND part "\n")
    endif()
    string(APPEND text "${part}")
  endforeach()
endif()
if(NEWLINE STREQUAL "CRLF")
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
endif()
file(WRITE "${OUTPUT}" "${text}")
