/*
 * Finds texts, textures and cursors in constant tables, by identifier or by file name, and gives
 * out pointers into those tables without copying. Texts and images follow the current locale,
 * while cursors come from the common images alone. Two flags gate the lookups: initialize sets
 * both, and a change of locale sets only the one for texts.
 */
#include <Orvanto/resources/ResourceProvider.h>

#include "resources/Catalogue.h"

#include <algorithm>

namespace Orvanto {

using namespace Catalogue;

namespace {

/// Hosts may pass any number as an identifier. A negative one wraps to beyond every table.
template <typename Table>
typename Table::value_type EntryOr(const Table& table, std::int32_t id, typename Table::value_type fallback)
{
    const auto index = static_cast<std::uint32_t>(id);
    return index < table.size() ? table[index] : fallback;
}

template <typename Table>
Table InLanguage(const ByLocale<Table>& tables, Locale locale)
{
    // English stands in for a locale number outside the table, not for a single entry that a known
    // locale lacks.
    return EntryOr(tables, locale, tables[LOCALE_EN]);
}

ResourceData Find(ImageTable table, std::string_view name)
{
    // The binary search needs the table sorted by name. It stops at the first name not less than
    // the wanted one, which may be a different file, hence the comparison below.
    const auto file = std::ranges::lower_bound(table, name, {}, &File::name);
    if (file == table.end() || file->name != name) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(file->bytes), file->size};
}

ResourceData FindImage(Locale locale, std::string_view name)
{
    // Null data means that the locale has no image of its own under that name, and sends the
    // search on to the common table.
    const ResourceData localized = Find(InLanguage(LocalizedImageTables, locale), name);
    return localized.data ? localized : Find(CommonImageTable, name);
}

} // namespace

ResourceProvider& ResourceProvider::getInstance()
{
    // Initialized at compile time, so static objects elsewhere can call this during start-up.
    static constinit ResourceProvider instance;
    return instance;
}

void ResourceProvider::initialize()
{
    servesStrings = true;
    servesFiles = true;
}

void ResourceProvider::setLocale(Locale locale)
{
    if (locale != currentLocale) {
        currentLocale = locale;
        servesStrings = true;
    }
}

const wchar_t* ResourceProvider::getString(StringID id) const
{
    return servesStrings ? EntryOr(InLanguage(StringTables, currentLocale), id, emptyText) : emptyText;
}

ResourceData ResourceProvider::getTexture(TextureID id) const
{
    return servesFiles ? FindImage(currentLocale, EntryOr(TextureFileTable, id, {})) : ResourceData{};
}

ResourceData ResourceProvider::getTextureByName(const char* name) const
{
    return servesFiles && name ? FindImage(currentLocale, name) : ResourceData{};
}

ResourceData ResourceProvider::getCursor(CursorID id) const
{
    return servesFiles ? Find(CommonImageTable, EntryOr(CursorFileTable, id, {})) : ResourceData{};
}

} // namespace Orvanto
