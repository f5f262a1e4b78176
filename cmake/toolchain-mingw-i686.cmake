# 32-bit Windows programs, run by 32-bit Wine.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TAMLO_MINGW_TRIPLE i686-w64-mingw32)
set(TAMLO_WINE_LOADER wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
