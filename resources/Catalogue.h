#pragma once

// The constant tables behind the ResourceProvider. The scripts in generate/ write their definitions at build time,
// from the public enumerations and the files in strings/, images/ and cursors/.

#include <Orvanto/resources/ResourceIdentifiers.h>

#include <array>
#include <span>
#include <string_view>

namespace Orvanto::Catalogue {

struct File {
    std::string_view name;
    const void* bytes;
    std::uint64_t size;
};

/// Sorted by name.
using ImageTable = std::span<const File>;

/// Indexed by StringID. The build refuses a language that lacks a text.
using StringTable = std::span<const wchar_t* const>;

/// Indexed by identifier.
using FileNameTable = std::span<const std::string_view>;

template <typename Table>
using ByLocale = std::array<Table, LOCALE_ZH_TW + 1>;

inline constexpr wchar_t emptyText[] = L"";

extern const ByLocale<StringTable> StringTables;
extern const ByLocale<ImageTable> LocalizedImageTables;
extern const ImageTable CommonImageTable;
extern const FileNameTable TextureFileTable;
extern const FileNameTable CursorFileTable;

} // namespace Orvanto::Catalogue
