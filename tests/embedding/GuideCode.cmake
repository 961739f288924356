# Every piece of C++ in the host guide and the README stands in the minimal host, which is built and run.
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE}/examples/minimal/MinimalHost.cpp host)
string(REGEX REPLACE "[ \n]+" " " host "${host}")

foreach(document docs/hosting.md README.md)
    file(READ ${SOURCE}/${document} text)
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    while(text MATCHES "```cpp ([^`]*) ```(.*)")
        set(quoted "${CMAKE_MATCH_1}")
        set(text "${CMAKE_MATCH_2}")
        string(FIND "${host}" "${quoted}" place)
        if(place LESS 0)
            message(SEND_ERROR "${document} quotes what the minimal host doesn't say: ${quoted}")
        endif()
    endwhile()
endforeach()
