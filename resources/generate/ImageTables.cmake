# Writes the image and cursor files, and the tables that find them, as C++.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/Common.cmake")

# Lets the assembler read the file, which takes no time. For ELF targets, chosen with -DFORMAT=ELF.
function(write_inclusion array path)
    write_data("__asm__(R\"(
.pushsection .rodata
.globl ${array}
.hidden ${array}
${array}: .incbin \"${path}\"
.popsection
)\");
extern \"C\" const std::uint8_t ${array}[];")
endfunction()

# Spells the file as little-endian words. Any compiler takes them at any length, unlike a string literal, and several
# times faster than single bytes.
function(write_words array path)
    file(READ "${path}" bytes HEX)
    string(LENGTH "${bytes}" digits)
    math(EXPR missingDigits "16 - ${digits} % 16")
    string(REPEAT 0 ${missingDigits} padding)
    string(REGEX REPLACE "(..)(..)(..)(..)(..)(..)(..)(..)" "0x\\8\\7\\6\\5\\4\\3\\2\\1,\n" words "${bytes}${padding}")
    write_data("static_assert(std::endian::native == std::endian::little);")
    write_data("constexpr std::uint64_t ${array}[] = {\n${words}};")
endfunction()

# Gives the name of the array that holds a file's bytes. Identical files share one.
function(embed_file result path)
    file(SHA1 "${path}" digest)
    set(array orvanto_file_${digest})
    set(${result} ${array} PARENT_SCOPE)
    get_property(written GLOBAL PROPERTY ${array} SET)
    if(written)
        return()
    endif()
    set_property(GLOBAL PROPERTY ${array} TRUE)
    if(FORMAT STREQUAL "ELF")
        write_inclusion(${array} "${path}")
    else()
        write_words(${array} "${path}")
    endif()
endfunction()

# Writes the files that match the patterns and a table of them, sorted by name. Sets fileOf_<stem>_<extension> to
# each name, with the stem spelled as in an enumerator.
function(write_image_table table)
    file(GLOB paths ${ARGN})
    set(rows "")
    foreach(path IN LISTS paths)
        cmake_path(GET path FILENAME name)
        file(SIZE "${path}" size)
        embed_file(array "${path}")
        list(APPEND rows "{\"${name}\", ${array}, ${size}}")
        string(MAKE_C_IDENTIFIER "fileOf_${name}" variable)
        set(${variable} "${name}" PARENT_SCOPE)
    endforeach()
    list(SORT rows)
    list(LENGTH rows count)
    list(JOIN rows ",\n" rows)
    write_data("constexpr std::array<File, ${count}> ${table}{{\n${rows}}};")
endfunction()

# Writes the file name of each enumerator: ID_TEX_shot_play stands for shot-play.png.
function(write_name_table table header prefix extension)
    read_enumerators(enumerators ${header} ${prefix})
    set(rows "")
    foreach(enumerator IN LISTS enumerators)
        string(REPLACE ${prefix} fileOf_ variable ${enumerator}_${extension})
        string(APPEND rows "\"${${variable}}\",\n")
    endforeach()
    write_data("constexpr std::string_view ${table}[] = {\n${rows}};")
endfunction()

begin_source()
write_image_table(common "${RESOURCES}/images/common/*.png" "${RESOURCES}/cursors/*.svg")
read_language_codes(codes)
foreach(code IN LISTS codes)
    write_image_table(images_${code} "${RESOURCES}/images/${code}/*.png")
    string(APPEND localized "images_${code}, ")
endforeach()
write_name_table(textureFiles resources/ResourceIdentifiers.h ID_TEX_ png)
write_name_table(cursorFiles camera/Identifiers.h ID_CUR_ svg)
end_source("\
constinit const ByLocale<ImageTable> LocalizedImageTables{{${localized}}};
constinit const ImageTable CommonImageTable{common};
constinit const FileNameTable TextureFileTable{textureFiles};
constinit const FileNameTable CursorFileTable{cursorFiles};
")
