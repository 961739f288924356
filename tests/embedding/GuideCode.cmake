# Every piece of C++ in the host guide and the README stands in the minimal host, which is built and run.
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE}/examples/minimal/MinimalHost.cpp host)
string(REGEX REPLACE "[ \n]+" " " host "${host}")

# Code may hold backticks of its own, so each fence becomes a character that no text has.
string(ASCII 1 fence)

foreach(document docs/hosting.md README.md)
    file(READ ${SOURCE}/${document} text)
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    string(REPLACE "```" "${fence}" text "${text}")
    string(REGEX MATCHALL "${fence}cpp " openings "${text}")
    list(LENGTH openings expected)
    set(checked 0)
    while(text MATCHES "${fence}cpp ([^${fence}]*) ${fence}(.*)")
        set(quoted "${CMAKE_MATCH_1}")
        set(text "${CMAKE_MATCH_2}")
        math(EXPR checked "${checked} + 1")
        string(FIND "${host}" "${quoted}" place)
        if(place LESS 0)
            message(SEND_ERROR "${document} quotes what the minimal host doesn't say: ${quoted}")
        endif()
    endwhile()
    if(NOT checked EQUAL expected)
        message(SEND_ERROR "${document} has ${expected} pieces of C++, of which only ${checked} could be read")
    endif()
endforeach()
