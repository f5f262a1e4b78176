# GoogleTest for a cross build, compiled from the sources Debian ships in
# googletest (under /usr/src/googletest): the host's libraries do not link.
set(TAMLO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Windows threads, not the POSIX-threads layer of the compiler's runtime.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${TAMLO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main)
  set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
endforeach()
