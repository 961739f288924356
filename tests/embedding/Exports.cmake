# The library exports only what the public headers name.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PublicWords.cmake)

execute_process(COMMAND ${NM} --dynamic --defined-only --demangle --just-symbols ${LIBRARY}
    OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "[[(][^\n]*" "" table "${table}")
string(REGEX MATCHALL "[^\n]+" symbols "${table}")
if(NOT "Orvanto::ViewManager::Create" IN_LIST symbols)
    message(FATAL_ERROR "The list of exports could not be read")
endif()
foreach(symbol IN LISTS symbols)
    if(NOT symbol MATCHES "^([a-z -]+ )?Orvanto::([A-Za-z0-9_]+)" OR NOT CMAKE_MATCH_2 IN_LIST publicWords)
        message(SEND_ERROR "Exported, but not public: ${symbol}")
    endif()
endforeach()
