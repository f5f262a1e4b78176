# Installation and packages. On Linux a Unix prefix and a Debian package: the
# program, its manual page (compressed), the examples, the copyright file in
# Debian's machine-readable format and the changelog. On Windows a zip laid
# out as Windows users expect: tamlo.exe, LICENSE.txt and the manual as HTML
# at the top, then examples\, holidays\ and formats\, all text in CR LF.
# The holidays of every country in every format and the formats themselves
# come with both (see data-files.cmake).
include(GNUInstallDirs)

# Debian wants a name and a mail address that reach whoever built the package.
set(TAMLO_MAINTAINER "The Tamlo developers <tamlo@example.org>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")

if(WIN32)
  install(TARGETS tamlo RUNTIME DESTINATION .)
  install(FILES ${TAMLO_WINDOWS_DIR}/LICENSE.txt DESTINATION .)
  if(TAMLO_MANDOC)
    install(FILES ${TAMLO_WINDOWS_DIR}/tamlo.html DESTINATION .)
  endif()
  install(FILES ${TAMLO_WINDOWS_EXAMPLE_FILES} DESTINATION examples)
  install(FILES ${TAMLO_HOLIDAY_FILES} DESTINATION holidays)
  install(FILES ${TAMLO_WINDOWS_FORMAT_FILES} DESTINATION formats)
else()
  # The copyright file: the license text of LICENSE under Debian's headers.
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE tamlo_license)
  if(NOT tamlo_license MATCHES "\nCopyright \\(C\\) ([^\n]+)\n\n(.+)$")
    message(FATAL_ERROR "LICENSE: no copyright line followed by the license text")
  endif()
  set(TAMLO_COPYRIGHT_HOLDERS "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" tamlo_license_text)
  # Each line indented by one blank, an empty line written as " .".
  string(REPLACE "\n\n" "\n.\n" tamlo_license_text "${tamlo_license_text}")
  string(REPLACE "\n" "\n " tamlo_license_text " ${tamlo_license_text}")
  set(TAMLO_LICENSE_TEXT "${tamlo_license_text}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/copyright.in ${CMAKE_BINARY_DIR}/doc/copyright @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
    COMMAND ${TAMLO_GZIP} -9nkf ${CMAKE_BINARY_DIR}/doc/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
  add_custom_target(tamlo_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)

  install(TARGETS tamlo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TAMLO_MANUAL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_BINARY_DIR}/doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${TAMLO_EXAMPLE_FILES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
  install(FILES ${TAMLO_HOLIDAY_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tamlo/holidays)
  install(FILES ${TAMLO_FORMAT_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tamlo/formats)
endif()

set(CPACK_PACKAGE_NAME tamlo)
set(CPACK_PACKAGE_VENDOR "${TAMLO_COMPANY_NAME}")
set(CPACK_PACKAGE_CONTACT "${TAMLO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 80 characters, as Debian shows them.
set(CPACK_PACKAGE_DESCRIPTION [[Tamlo turns an INI data file of anniversaries into a dated text report for
a range of years of the Gregorian calendar: fixed days, the first to fourth
or the last weekday of a month, and days before or after Easter, each line
filled from a template with date parts, names, counters and variables.
The holidays of several countries come with it, as a plain list, as an
iCalendar file for calendar programs, as CSV for spreadsheets and as JSON
Lines for scripts; a data file of one's own can include them.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Folders as Debian has them (0755), whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAMLO_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # The libraries the program links against decide the dependencies.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
