# 64-bit Windows programs, run by 64-bit Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAMLO_MINGW_TRIPLE x86_64-w64-mingw32)
set(TAMLO_WINE_LOADER wine64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
