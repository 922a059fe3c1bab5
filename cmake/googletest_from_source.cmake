# GoogleTest and GoogleMock compiled with this build's compiler from a source tree (Debian's
# googletest package installs one in /usr/src/googletest). Its own build names them as
# find_package(GTest) does (GTest::gtest_main, ...), so the tests link the same way in every build.
set(SETWRIGHT_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree")
if(NOT EXISTS ${SETWRIGHT_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${SETWRIGHT_GOOGLETEST_SOURCE} "
                        "(scripts/install-deps.sh installs Debian's googletest package)")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
# The sources are not ours: their warnings are not ours to fix either.
add_subdirectory(${SETWRIGHT_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)
foreach(target gtest gtest_main gmock gmock_main)
    target_compile_options(${target} PRIVATE -w)
endforeach()
