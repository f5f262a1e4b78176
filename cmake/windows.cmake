# Windows builds: the version resource made from the TAMLO_* identity
# settings, and, when cross compiling, Wine as the runner of every built
# program (test discovery, unit tests, end-to-end cases).
enable_language(RC)

# The numeric version fields want four numbers; take them from the version text.
string(REGEX MATCHALL "[0-9]+" tamlo_version_numbers "${TAMLO_FILE_VERSION}")
list(APPEND tamlo_version_numbers 0 0 0 0)
list(SUBLIST tamlo_version_numbers 0 4 tamlo_version_numbers)
list(JOIN tamlo_version_numbers "," TAMLO_RC_VERSION_NUMBERS)

# A double quote inside a resource string is written twice.
foreach(key PRODUCT_NAME FILE_VERSION COMPANY_NAME LEGAL_COPYRIGHT COMMENTS)
  string(REPLACE "\"" "\"\"" TAMLO_RC_${key} "${TAMLO_${key}}")
endforeach()
set(TAMLO_VERSION_RESOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/version.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.rc.in ${TAMLO_VERSION_RESOURCE} @ONLY)

# Adds the version resource to an executable, so that it reads its own identity.
function(tamlo_add_version_resource target)
  target_sources(${target} PRIVATE ${TAMLO_VERSION_RESOURCE})
endfunction()

if(CMAKE_CROSSCOMPILING)
  find_program(TAMLO_WINE NAMES ${TAMLO_WINE_LOADER} HINTS /usr/lib/wine REQUIRED)
  find_program(TAMLO_WINESERVER NAMES wineserver HINTS /usr/lib/wine REQUIRED)
  # A prefix of this build tree's own: one made by 64-bit Wine alone cannot
  # run 32-bit programs, and an old one may hold someone else's settings.
  set(TAMLO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix CACHE PATH "Wine prefix for running the built programs")
  # wine-run runs one program and notes in this log every run it repeated;
  # wine-session starts and stops the test session.
  set(TAMLO_WINE_RETRY_LOG ${CMAKE_BINARY_DIR}/wine-retries.log)
  foreach(script wine-run wine-session)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${script}.sh.in ${CMAKE_BINARY_DIR}/${script} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
  endforeach()
  set(TAMLO_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
  set(TAMLO_WINE_SESSION ${CMAKE_BINARY_DIR}/wine-session)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TAMLO_WINE_RUN})
endif()
