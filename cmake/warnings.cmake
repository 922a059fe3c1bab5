# The project's warnings, one interface target that every library and executable of ours links
# (setwright_link_warnings below walks the source tree, so a new target cannot miss it). Qt and
# GoogleTest come in as system includes, so their headers stay out of it.
option(SETWRIGHT_WERROR "Treat the project's warnings as errors" OFF)

add_library(setwright_warnings INTERFACE)
# A set that GCC 12, mingw-w64's GCC 12 and clang 14 all take.
target_compile_options(setwright_warnings INTERFACE
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    -Wconversion
    -Wsign-conversion
    -Wold-style-cast
    -Wcast-qual
    -Wnon-virtual-dtor
    -Woverloaded-virtual
    -Wformat=2
    -Wimplicit-fallthrough)
# GCC 12 at -O2 reports overlapping copies inside std::string's concatenation that cannot happen
# (GCC bug 105651, fixed in GCC 13); the warning stays on for every other compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(setwright_warnings INTERFACE -Wno-restrict)
endif()
if(SETWRIGHT_WERROR)
    target_compile_options(setwright_warnings INTERFACE -Werror)
endif()

# setwright_link_warnings(<directory>): links setwright_warnings into every library and
# executable defined in <directory> and the folders below it that belong to this source tree
# (GoogleTest's sources, added from /usr/src in a cross build, are left alone).
function(setwright_link_warnings directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            target_link_libraries(${target} PRIVATE setwright_warnings)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} NORMALIZE inside)
        if(inside)
            setwright_link_warnings(${subdirectory})
        endif()
    endforeach()
endfunction()
