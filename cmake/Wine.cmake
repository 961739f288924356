# Runs cross-built programs through <build>/wine, a script that gives Wine a home in the build folder and shows it the
# compiler's runtime DLLs. Tests wait for the "wine" fixture, since programs that start together race to make that home.

set(runtimeFolders "")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    cmake_path(GET path PARENT_PATH folder)
    file(REAL_PATH ${folder} folder)
    list(APPEND runtimeFolders ${folder})
endforeach()

set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine)
file(CONFIGURE OUTPUT ${CMAKE_CROSSCOMPILING_EMULATOR} @ONLY CONTENT [[#!/bin/sh
export WINEPREFIX='@PROJECT_BINARY_DIR@/wine-home' WINEPATH='@runtimeFolders@' WINEDEBUG=-all
# Nothing may wait for a click: no offer to install add-ons, no crash dialog.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
exec wine "$@"
]])
file(CHMOD ${CMAKE_CROSSCOMPILING_EMULATOR} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

add_test(NAME wine_setup COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot)
set_tests_properties(wine_setup PROPERTIES FIXTURES_SETUP wine)
