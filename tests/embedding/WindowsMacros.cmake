# A name that <windows.h> rewrites, as it does GetObject to GetObjectW, compiles in a host and then fails to link.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PublicWords.cmake)

execute_process(COMMAND ${COMPILER} -x c++ -dM -E -include windows.h /dev/null
    OUTPUT_VARIABLE definitions COMMAND_ERROR_IS_FATAL ANY)
list(FILTER publicWords EXCLUDE REGEX "^(FLT|DBL|INT)_")
foreach(word IN LISTS publicWords)
    string(FIND "${definitions}" "#define ${word} " place)
    if(place GREATER_EQUAL 0)
        message(SEND_ERROR "<windows.h> defines ${word}, which a public header uses")
    endif()
endforeach()
