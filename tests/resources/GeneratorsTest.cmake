# Runs the table generators on a scratch copy of the resources, as a translator or an artist might leave them.
cmake_minimum_required(VERSION 3.25)

# Sets `failed`, `errors` and `source`.
macro(generate tables)
    file(REMOVE "${SCRATCH}/Tables.cpp")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" "-DRESOURCES=${SCRATCH}" "-DOUTPUT=${SCRATCH}/Tables.cpp"
                -P "${RESOURCES}/generate/${tables}.cmake"
        RESULT_VARIABLE failed ERROR_VARIABLE errors)
    set(source "")
    if(EXISTS "${SCRATCH}/Tables.cpp")
        file(READ "${SCRATCH}/Tables.cpp" source)
    endif()
endmacro()

function(expect_within text part)
    string(FIND "${text}" "${part}" position)
    if(position EQUAL -1)
        string(SUBSTRING "${text}" 0 1000 start)
        message(SEND_ERROR "Expected '${part}' in: ${start}")
    endif()
endfunction()

# Restores the language files, then drops the entry of `key` from one of them and adds `line`.
function(replace_entry code key line)
    file(REMOVE_RECURSE "${SCRATCH}")
    file(COPY "${RESOURCES}/strings" DESTINATION "${SCRATCH}")
    file(READ "${SCRATCH}/strings/${code}.txt" content)
    string(REGEX REPLACE "\n${key} =[^\n]*" "" content "${content}")
    file(WRITE "${SCRATCH}/strings/${code}.txt" "${content}${line}\n")
endfunction()

function(expect_refusal complaint)
    generate(StringTables)
    if(NOT failed OR source)
        message(SEND_ERROR "Expected a failure and no source for: ${complaint}")
    endif()
    expect_within("${errors}" "${complaint}")
endfunction()

function(expect_entry_refused key line complaint)
    replace_entry(cs ${key} "${line}")
    expect_refusal("cs.txt: ${key} ${complaint}")
endfunction()

set(stop ID_STR_RL_STOP)
set(format ID_STR_SHOT_NAME_FORMAT)
string(REPEAT "ř" 133 longest)
string(ASCII 233 latin1Letter)
expect_entry_refused(${stop} "" "is missing")
expect_entry_refused(${stop} "${stop} Stop" "Stop is not of the form")
expect_entry_refused(${stop} "${stop} = a\n${stop} = b" "is there twice")
expect_entry_refused(${stop} "${stop} = " "is empty")
expect_entry_refused(${stop} "${stop} = ${longest}x" "is longer")
expect_entry_refused(${stop} "${stop} = 100%" "must not have a %")
foreach(text "a\tb" "🛑" "Arr${latin1Letter}t")
    expect_entry_refused(${stop} "${stop} = ${text}" "has a control character")
endforeach()
foreach(text "Shot" "%s" "%d %d" "%d %n")
    expect_entry_refused(${format} "${format} = ${text}" "needs one %d")
endforeach()
expect_entry_refused(ID_STR_GD_TIP_FULL_FLY "ID_STR_GD_TIP_FULL_FLY = Fly" "must be empty")
expect_entry_refused(ID_STR_RL_STPO "ID_STR_RL_STPO = Stop" "is not a known key")

replace_entry(en ART_NEW "ART_NEW = New")
expect_refusal("cs.txt: ART_NEW is missing")

replace_entry(cs ${stop} "${stop} = ${longest}")
generate(StringTables)
expect_within("${source}" "L\"${longest}\",")

# A byte order mark, Windows line ends and the punctuation of CMake and C++ do no harm.
replace_entry(cs ${stop} "${stop}=[a;\"b\" \${c} = #??/\\")
file(READ "${SCRATCH}/strings/cs.txt" content)
string(ASCII 239 187 191 byteOrderMark)
string(REPLACE "\n" "\r\n" content "${byteOrderMark}${content}")
file(WRITE "${SCRATCH}/strings/cs.txt" "${content}")
generate(StringTables)
expect_within("${source}" [[L"\133a\073\042b\042 ${c} = #\077\077/\134",]])

# Identical files are stored once, with the first byte lowest.
file(WRITE "${SCRATCH}/images/common/shot-play.png" "ABCDEFGHI")
file(WRITE "${SCRATCH}/images/de/FBfacetext.png" "ABCDEFGHI")
generate(ImageTables)
string(REGEX MATCHALL "0x[0-9a-f]+" words "${source}")
if(NOT words STREQUAL "0x4847464544434241;0x0000000000000049")
    message(SEND_ERROR "Expected one copy of the file, not: ${words} ${errors}")
endif()
