# What the table generators share. Each is run as
#
#     cmake -DRESOURCES=<the resources folder> -DOUTPUT=<source to write> -P <generator>

# Lists the enumerators that begin with `prefix`, in the order of their values from 0 up to the first gap. Those
# beyond it, such as ID_TEX_NONE, stand for nothing in the catalogue.
function(read_enumerators result header prefix)
    file(READ "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../include/Orvanto/${header}" source)
    set(names "")
    set(value 0)
    while(source MATCHES "(${prefix}[A-Za-z0-9_]+) = ${value},")
        list(APPEND names ${CMAKE_MATCH_1})
        math(EXPR value "${value} + 1")
    endwhile()
    set(${result} ${names} PARENT_SCOPE)
endfunction()

# Lists the languages' codes in the order of their values: LOCALE_EN is en, LOCALE_ZH_CN is zh_CN.
function(read_language_codes result)
    read_enumerators(locales resources/ResourceIdentifiers.h LOCALE_)
    set(codes "")
    foreach(locale IN LISTS locales)
        string(REGEX MATCH "^LOCALE_(..)(.*)" _ ${locale})
        string(TOLOWER ${CMAKE_MATCH_1} language)
        list(APPEND codes ${language}${CMAKE_MATCH_2})
    endforeach()
    set(${result} ${codes} PARENT_SCOPE)
endfunction()

# The source holds the data, and then the definitions of the tables in resources/Catalogue.h.
function(begin_source)
    file(WRITE "${OUTPUT}.part"
        "// Generated from the files in resources/. Do not edit.\n"
        "#include \"resources/Catalogue.h\"\n"
        "#include <bit>\n"
        "namespace Orvanto::Catalogue {\n")
endfunction()

function(write_data code)
    file(APPEND "${OUTPUT}.part" "${code}\n")
endfunction()

# Only a finished source gets its name, so a run that fails or is interrupted leaves nothing to compile.
function(end_source definitions)
    write_data("${definitions}}")
    file(RENAME "${OUTPUT}.part" "${OUTPUT}")
endfunction()
