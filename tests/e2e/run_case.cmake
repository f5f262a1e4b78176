# Runs tamlo for one end-to-end case and compares exit status, console bytes
# and report bytes with the case's expectations.
#
#   cmake -D TAMLO=<binary> -D CASE_DIR=<tests/e2e/cases/name> -D WORK_DIR=<fresh folder>
#         [-D EMULATOR=<runner>] -P run_case.cmake
#
# A case folder holds:
#   data.ini          copied into the work folder, where tamlo runs
#   args.txt          one argument a line (optional)
#   status.expected   the exit status
#   console.expected  standard output, byte for byte; @WORK@ stands for the work folder
#   report.expected   (optional) the bytes of report.txt in the work folder
#   files/            (optional) more files copied into the work folder
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# The program sees the folder through the system's own spelling of it.
file(REAL_PATH "${WORK_DIR}" WORK_DIR)
if(EXISTS "${CASE_DIR}/data.ini")
  file(COPY "${CASE_DIR}/data.ini" DESTINATION "${WORK_DIR}")
endif()
if(IS_DIRECTORY "${CASE_DIR}/files")
  file(COPY "${CASE_DIR}/files/" DESTINATION "${WORK_DIR}")
endif()

set(arguments "")
if(EXISTS "${CASE_DIR}/args.txt")
  file(STRINGS "${CASE_DIR}/args.txt" arguments)
endif()

execute_process(
  COMMAND ${EMULATOR} "${TAMLO}" ${arguments}
  WORKING_DIRECTORY "${WORK_DIR}"
  OUTPUT_FILE "${WORK_DIR}/console.txt"
  RESULT_VARIABLE status)

set(failures "")
file(READ "${CASE_DIR}/status.expected" expected_status)
string(STRIP "${expected_status}" expected_status)
if(NOT status STREQUAL expected_status)
  string(APPEND failures "exit status ${status}, expected ${expected_status}\n")
endif()

function(compare_bytes actual expected_file label)
  file(READ "${expected_file}" expected_text)
  string(REPLACE "@WORK@" "${WORK_DIR}" expected_text "${expected_text}")
  file(WRITE "${WORK_DIR}/${label}.expected" "${expected_text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${actual}" "${WORK_DIR}/${label}.expected"
                  RESULT_VARIABLE different)
  if(different)
    file(READ "${actual}" actual_text)
    set(failures "${failures}${label} differs:\n--- actual\n${actual_text}\n--- expected\n${expected_text}\n"
        PARENT_SCOPE)
  endif()
endfunction()

compare_bytes("${WORK_DIR}/console.txt" "${CASE_DIR}/console.expected" console)
if(EXISTS "${CASE_DIR}/report.expected")
  if(EXISTS "${WORK_DIR}/report.txt")
    compare_bytes("${WORK_DIR}/report.txt" "${CASE_DIR}/report.expected" report)
  else()
    string(APPEND failures "report.txt was not written\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
