# The data files that ship, made in the build tree by one target:
#
# - holidays/<country>.ini: each country's file of holidays/, which includes
#   the text format itself; holidays/<country>-ics.ini, <country>-csv.ini and
#   <country>-jsonl.ini: an [Include] of the format, then of the country, so
#   that the format's headers, footers and Line come first and count.
# - formats/<format>.ini beside holidays/, so that a run of the build tree's
#   program finds them in its own folder, the data folder of an include, as
#   an installed one finds them in share/tamlo/.
# - on Windows, every shipped text file with CR LF line ends (LICENSE.txt,
#   examples, formats and holidays) and the manual page as HTML; elsewhere the
#   manual page compressed, as Debian installs manual pages.
#
# TAMLO_HOLIDAYS_DIR, TAMLO_COUNTRY_FILES, TAMLO_FORMATS and the lists of the
# made files are what the install rules and the tests use.
set(TAMLO_FORMATS text icalendar csv jsonl)
# The text format is the plain <country>.ini, so that a country's file name
# alone gives a readable list.
set(TAMLO_FORMAT_SUFFIX_text "")
set(TAMLO_FORMAT_SUFFIX_icalendar "-ics")
set(TAMLO_FORMAT_SUFFIX_csv "-csv")
set(TAMLO_FORMAT_SUFFIX_jsonl "-jsonl")

file(GLOB TAMLO_COUNTRY_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/holidays/*.ini)
file(GLOB TAMLO_EXAMPLE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.ini)
set(TAMLO_HOLIDAYS_DIR ${CMAKE_BINARY_DIR}/holidays)
set(TAMLO_SHIP_FILE ${PROJECT_SOURCE_DIR}/cmake/ship-file.cmake)
set(TAMLO_NEWLINE LF)
if(WIN32)
  set(TAMLO_NEWLINE CRLF)
endif()
set(TAMLO_MADE_FILES "")

# Adds the rule that makes output from the inputs (see ship-file.cmake).
function(tamlo_ship_file output)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NEWLINE" "INPUTS;RENDER")
  # A list stays one argument of the command line.
  string(REPLACE ";" "$<SEMICOLON>" inputs "${arg_INPUTS}")
  string(REPLACE ";" "$<SEMICOLON>" render "${arg_RENDER}")
  file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${output})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -D OUTPUT=${output} -D INPUTS=${inputs} -D RENDER=${render}
            -D NEWLINE=${arg_NEWLINE} -P ${TAMLO_SHIP_FILE}
    DEPENDS ${arg_INPUTS} ${TAMLO_SHIP_FILE}
    COMMENT "Making ${shown}"
    VERBATIM)
  set(TAMLO_MADE_FILES ${TAMLO_MADE_FILES} ${output} PARENT_SCOPE)
endfunction()

set(TAMLO_HOLIDAY_FILES "")
set(TAMLO_INCLUDE_SOURCES ${CMAKE_BINARY_DIR}/include-sources)
foreach(country_file ${TAMLO_COUNTRY_FILES})
  get_filename_component(country ${country_file} NAME_WE)
  foreach(format ${TAMLO_FORMATS})
    set(output ${TAMLO_HOLIDAYS_DIR}/${country}${TAMLO_FORMAT_SUFFIX_${format}}.ini)
    if(format STREQUAL "text")
      set(input ${country_file})
    else()
      # Written again only when its text changes, so the build stays still.
      set(input ${TAMLO_INCLUDE_SOURCES}/${country}${TAMLO_FORMAT_SUFFIX_${format}}.ini)
      file(CONFIGURE OUTPUT ${input} CONTENT
           "; The holidays of holidays/${country}.ini in the format of formats/${format}.ini.\n[Include]\nformat=formats/${format}.ini\ncountry=holidays/${country}.ini\n")
    endif()
    tamlo_ship_file(${output} INPUTS ${input} NEWLINE ${TAMLO_NEWLINE})
    list(APPEND TAMLO_HOLIDAY_FILES ${output})
  endforeach()
endforeach()

set(TAMLO_FORMAT_FILES "")
set(TAMLO_FORMATS_DIR ${CMAKE_BINARY_DIR}/formats)
foreach(format ${TAMLO_FORMATS})
  list(APPEND TAMLO_FORMAT_FILES ${PROJECT_SOURCE_DIR}/formats/${format}.ini)
  tamlo_ship_file(${TAMLO_FORMATS_DIR}/${format}.ini INPUTS ${PROJECT_SOURCE_DIR}/formats/${format}.ini
                  NEWLINE ${TAMLO_NEWLINE})
endforeach()

if(WIN32)
  set(TAMLO_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows-files)
  tamlo_ship_file(${TAMLO_WINDOWS_DIR}/LICENSE.txt INPUTS ${PROJECT_SOURCE_DIR}/LICENSE NEWLINE CRLF)
  foreach(kind EXAMPLE FORMAT)
    set(TAMLO_WINDOWS_${kind}_FILES "")
    foreach(file ${TAMLO_${kind}_FILES})
      get_filename_component(folder ${file} DIRECTORY)
      get_filename_component(folder ${folder} NAME)
      get_filename_component(name ${file} NAME)
      tamlo_ship_file(${TAMLO_WINDOWS_DIR}/${folder}/${name} INPUTS ${file} NEWLINE CRLF)
      list(APPEND TAMLO_WINDOWS_${kind}_FILES ${TAMLO_WINDOWS_DIR}/${folder}/${name})
    endforeach()
  endforeach()
  find_program(TAMLO_MANDOC mandoc)
  if(TAMLO_MANDOC)
    tamlo_ship_file(${TAMLO_WINDOWS_DIR}/tamlo.html INPUTS ${PROJECT_SOURCE_DIR}/docs/tamlo.1
                    RENDER ${TAMLO_MANDOC} -T html NEWLINE CRLF)
  else()
    message(WARNING "mandoc not found: the manual page is left out of the Windows files")
  endif()
else()
  # gzip -9n, as Debian compresses manual pages: no name and no time stamp
  # inside, so the same page gives the same bytes.
  find_program(TAMLO_GZIP gzip REQUIRED)
  set(TAMLO_MANUAL_GZ ${CMAKE_BINARY_DIR}/man/tamlo.1.gz)
  configure_file(${PROJECT_SOURCE_DIR}/docs/tamlo.1 ${CMAKE_BINARY_DIR}/man/tamlo.1 COPYONLY)
  add_custom_command(OUTPUT ${TAMLO_MANUAL_GZ}
    COMMAND ${TAMLO_GZIP} -9nkf ${CMAKE_BINARY_DIR}/man/tamlo.1
    DEPENDS ${CMAKE_BINARY_DIR}/man/tamlo.1
    COMMENT "Compressing the manual page"
    VERBATIM)
  list(APPEND TAMLO_MADE_FILES ${TAMLO_MANUAL_GZ})
endif()

add_custom_target(tamlo_data_files ALL DEPENDS ${TAMLO_MADE_FILES})
