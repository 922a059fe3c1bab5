# Precompiled headers and the compile options of the tests' own code.
#
# Parsing Qt's widget headers costs about three seconds a file and GoogleTest's about two: more
# than compiling the code of most of our files. Each set below is compiled once per build, by an
# object library of its own, and the targets that take it reuse that one header. GCC takes a
# precompiled header only when the options that shape it (optimisation, position independence,
# sanitizers, debug information, the macros the headers test) are the user's too, and
# -Winvalid-pch with -Werror makes any difference an error, so each set has one fixed group of
# users. The core libraries take none: clang-tidy reads their compile commands as they are.

# Options of the tests' own code. The libraries under test keep the build's optimisation and
# sanitizers; the test files compile without optimisation, and under the sanitizers without the
# undefined-behaviour checks (AddressSanitizer stays), which halves their time: their code is
# GoogleTest's and Qt Test's macros, and what they check is the libraries. Every test target is
# position independent, so that one header serves those that link Qt (which asks for -fPIC) and
# those that do not.
add_library(setwright_test_code INTERFACE)
target_compile_options(setwright_test_code INTERFACE -O0)
if(SETWRIGHT_SANITIZE)
    target_compile_options(setwright_test_code INTERFACE -fno-sanitize=undefined)
endif()
if(NOT WIN32)
    target_compile_options(setwright_test_code INTERFACE -fPIC)
endif()

# setwright_add_precompiled_headers(<owner> HEADERS <headers...> LIBRARIES <libraries...>)
# An object library that compiles only HEADERS, with the usage requirements of LIBRARIES, for
# setwright_use_precompiled_headers() to share.
function(setwright_add_precompiled_headers owner)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    add_library(${owner} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers_owner.cpp)
    target_link_libraries(${owner} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(${owner} PRIVATE ${ARG_HEADERS})
endfunction()

# setwright_use_precompiled_headers(<owner> <targets...>)
# In an executable the file that gathers the moc output is empty (the tests include their own), and
# loading a precompiled header of 100-200 MB for an empty file costs more than it saves.
function(setwright_use_precompiled_headers owner)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ${owner})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            set_source_files_properties(
                ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
