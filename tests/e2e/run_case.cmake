# Runs tamlo for one end-to-end case and compares exit status, console bytes
# and report bytes with the case's expectations.
#
#   cmake -D TAMLO=<binary> -D CASE_DIR=<tests/e2e/cases/name> -D WORK_DIR=<fresh folder>
#         -D SOURCE_DIR=<project top>
#         [-D EMULATOR=<runner>] [-D WINDOWS_PATHS=ON] -P run_case.cmake
#
# WINDOWS_PATHS: the program is a Windows one run by Wine (EMULATOR), so it
# sees the work folder as Wine spells it, with "\" between the names.
#
# A case folder holds:
#   data.ini          copied into the work folder, where tamlo runs
#   data.from         or: the path of a shipped data file, relative to SOURCE_DIR
#   args.txt          one argument a line (optional)
#   status.expected   the exit status
#   console.expected  standard output, byte for byte; @WORK@ stands for the work folder
#   report.expected   (optional) the bytes of report.txt in the work folder after a
#                     run that succeeds (status 0)
#   errors.expected   (optional) standard error, byte for byte; without it
#                     standard error must stay empty (not checked under
#                     Wine, which may write there itself)
#   files/            (optional) more files copied into the work folder
#
# Every case starts with an old report.txt in the work folder (files/ may give
# its own): a run that fails must leave it byte for byte, and no run may leave
# a file of its own behind (the hidden ".report.txt.tamlo-XXXXXX" of a
# replacement).
#   generated_by      (optional) the table of generate_cases.py that wrote the case
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# The program sees the folder through the system's own spelling of it.
file(REAL_PATH "${WORK_DIR}" WORK_DIR)
if(EXISTS "${CASE_DIR}/data.ini")
  file(COPY "${CASE_DIR}/data.ini" DESTINATION "${WORK_DIR}")
elseif(EXISTS "${CASE_DIR}/data.from")
  # A data file shipped elsewhere in the project, named relative to its top.
  file(STRINGS "${CASE_DIR}/data.from" shipped LIMIT_COUNT 1)
  configure_file("${SOURCE_DIR}/${shipped}" "${WORK_DIR}/data.ini" COPYONLY)
endif()
file(WRITE "${WORK_DIR}/report.txt" "the old report, which a failed run leaves as it is\n")
if(IS_DIRECTORY "${CASE_DIR}/files")
  file(COPY "${CASE_DIR}/files/" DESTINATION "${WORK_DIR}")
endif()

file(READ "${WORK_DIR}/report.txt" old_report HEX)
file(GLOB files_before RELATIVE "${WORK_DIR}" "${WORK_DIR}/*" "${WORK_DIR}/.*")

set(arguments "")
if(EXISTS "${CASE_DIR}/args.txt")
  file(STRINGS "${CASE_DIR}/args.txt" arguments)
endif()

execute_process(
  COMMAND ${EMULATOR} "${TAMLO}" ${arguments}
  WORKING_DIRECTORY "${WORK_DIR}"
  OUTPUT_FILE "${WORK_DIR}/console.txt"
  ERROR_FILE "${WORK_DIR}/errors.txt"
  RESULT_VARIABLE status)

set(failures "")
file(READ "${CASE_DIR}/status.expected" expected_status)
string(STRIP "${expected_status}" expected_status)
if(NOT status STREQUAL expected_status)
  string(APPEND failures "exit status ${status}, expected ${expected_status}\n")
endif()

# Bytes are compared as hex (file(READ) as text would drop carriage returns),
# one byte a token so that a replacement never straddles two bytes.
function(hex_tokens text_or_file mode out)
  if(mode STREQUAL "FILE")
    file(READ "${text_or_file}" hex HEX)
  else()
    string(HEX "${text_or_file}" hex)
  endif()
  string(REGEX REPLACE "(..)" "\\1 " hex "${hex}")
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# How the program spells the work folder, and the separator after it.
set(work_spelling "${WORK_DIR}")
set(work_separator "/")
if(WINDOWS_PATHS)
  # winepath is Wine's own tool, not the program under test: a run of it that
  # Wine spoils is asked again, twice at most, and the last answer is shown.
  foreach(attempt 1 2 3)
    execute_process(COMMAND ${EMULATOR} winepath -w "${WORK_DIR}"
                    OUTPUT_VARIABLE work_spelling OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_VARIABLE winepath_errors
                    RESULT_VARIABLE winepath_status)
    if(winepath_status EQUAL 0 AND NOT work_spelling STREQUAL "")
      break()
    endif()
  endforeach()
  if(NOT winepath_status EQUAL 0 OR work_spelling STREQUAL "")
    message(FATAL_ERROR "winepath cannot spell ${WORK_DIR} (status ${winepath_status}): "
                        "${winepath_errors}")
  endif()
  set(work_separator "\\")
endif()

function(compare_bytes actual expected_file label)
  hex_tokens("${actual}" FILE actual_hex)
  hex_tokens("${expected_file}" FILE expected_hex)
  hex_tokens("@WORK@/" TEXT marker_hex)
  hex_tokens("${work_spelling}${work_separator}" TEXT work_hex)
  string(REPLACE "${marker_hex}" "${work_hex}" expected_hex "${expected_hex}")
  hex_tokens("@WORK@" TEXT marker_hex)
  hex_tokens("${work_spelling}" TEXT work_hex)
  string(REPLACE "${marker_hex}" "${work_hex}" expected_hex "${expected_hex}")
  if(NOT actual_hex STREQUAL expected_hex)
    file(READ "${actual}" actual_text)
    file(READ "${expected_file}" expected_text)
    set(failures "${failures}${label} differs (carriage returns not shown):\n--- actual\n${actual_text}\n--- expected\n${expected_text}\n--- actual bytes\n${actual_hex}\n--- expected bytes\n${expected_hex}\n"
        PARENT_SCOPE)
  endif()
endfunction()

compare_bytes("${WORK_DIR}/console.txt" "${CASE_DIR}/console.expected" console)
if(NOT status STREQUAL "0")
  # A failed run replaces nothing.
  if(NOT EXISTS "${WORK_DIR}/report.txt")
    string(APPEND failures "the old report.txt is gone\n")
  else()
    file(READ "${WORK_DIR}/report.txt" report_now HEX)
    if(NOT report_now STREQUAL old_report)
      string(APPEND failures "the old report.txt was changed: ${report_now}\n")
    endif()
  endif()
elseif(EXISTS "${CASE_DIR}/report.expected")
  if(EXISTS "${WORK_DIR}/report.txt")
    compare_bytes("${WORK_DIR}/report.txt" "${CASE_DIR}/report.expected" report)
  else()
    string(APPEND failures "report.txt was not written\n")
  endif()
endif()
file(GLOB files_after RELATIVE "${WORK_DIR}" "${WORK_DIR}/*" "${WORK_DIR}/.*")
list(REMOVE_ITEM files_after ${files_before} console.txt errors.txt)
if(files_after)
  string(APPEND failures "files left behind: ${files_after}\n")
endif()

if(EXISTS "${CASE_DIR}/errors.expected")
  compare_bytes("${WORK_DIR}/errors.txt" "${CASE_DIR}/errors.expected" "standard error")
elseif(NOT EMULATOR)
  file(SIZE "${WORK_DIR}/errors.txt" errors_size)
  if(NOT errors_size EQUAL 0)
    file(READ "${WORK_DIR}/errors.txt" errors_text)
    string(APPEND failures "standard error is not empty:\n${errors_text}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
