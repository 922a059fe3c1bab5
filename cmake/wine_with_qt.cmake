# Makes CMAKE_CROSSCOMPILING_EMULATOR a script that runs Wine with Qt for Windows and the mingw
# runtime on WINEPATH and Qt's plugins on QT_PLUGIN_PATH, so that build-time tools and tests that
# link Qt start without copying any DLL beside them.
get_filename_component(SETWRIGHT_QT_WINDOWS_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
set(dll_folders ${SETWRIGHT_QT_WINDOWS_PREFIX}/bin)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${found}")
        get_filename_component(folder "${found}" DIRECTORY)
        get_filename_component(folder "${folder}" REALPATH)
        list(APPEND dll_folders ${folder})
    endif()
endforeach()
list(REMOVE_DUPLICATES dll_folders)
# Wine's drive Z: is the host's root.
list(TRANSFORM dll_folders PREPEND "Z:")
list(JOIN dll_folders ";" wine_path)
list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 wine)
set(SETWRIGHT_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run.sh)
# Wine hands no QT_* variable of the host to a Windows program (they are meant for the host's Qt,
# and would mislead a Qt for Windows); it hands on WINEQT_* as QT_*. So every QT_* variable set
# for this run, such as QT_QPA_PLATFORM=offscreen for the GUI tests, goes on as WINEQT_*; the
# WINEQT_* variables of the caller go first, so that one the run unsets stays unset.
file(CONFIGURE OUTPUT ${SETWRIGHT_WINE_RUN} @ONLY CONTENT [=[#!/bin/sh
for name in $(env | sed -n 's/^WINE\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    unset "WINE$name"
done
export QT_PLUGIN_PATH="Z:@SETWRIGHT_QT_WINDOWS_PREFIX@/plugins"
# A program Wine starts from a shell has no console window, and Qt then sends its messages, and
# Qt Test its whole log, to the debugger (OutputDebugString), where nobody reads them: they go to
# the standard streams instead.
export QT_FORCE_STDERR_LOGGING="${QT_FORCE_STDERR_LOGGING-1}"
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
WINEPATH="@wine_path@${WINEPATH:+;$WINEPATH}" exec "@wine@" "$@"
]=])
file(CHMOD ${SETWRIGHT_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SETWRIGHT_WINE_RUN})
