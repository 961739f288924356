#pragma once

#include <Orvanto/Export.h>
#include <Orvanto/camera/Identifiers.h>
#include <Orvanto/resources/ResourceIdentifiers.h>

namespace Orvanto {

/// Serves the texts, PNG images and SVG cursors that are compiled into the library. A host's renderer asks it for
/// what the widgets name by number, and decodes the files itself.
///
///     ResourceProvider& resources = ResourceProvider::getInstance();
///     resources.initialize();
///     resources.setLocale(LOCALE_DE);
///     const wchar_t* tooltip = resources.getString(ID_STR_FB_TOOLTIP_HOME);
///     const ResourceData png = resources.getTexture(ID_TEX_FBhome);
///
/// A look-up neither copies nor allocates: its result points into constant data and outlives a change of language.
/// Any thread may look things up, but not while another is in `initialize` or `setLocale`.
class ORVANTO_API ResourceProvider {
public:
    /// The one instance of the process. It is there before static objects are built and after they are destroyed.
    static ResourceProvider& getInstance();

    ResourceProvider(const ResourceProvider&) = delete;
    ResourceProvider& operator=(const ResourceProvider&) = delete;

    /// Opens the catalogue, in English unless a language was chosen. No image or cursor is found before this call,
    /// and no text either until the language is changed.
    void initialize();

    /// Chooses the language of later look-ups. A value that names no language gives English.
    void setLocale(Locale locale);

    /// Never null: the empty text when nothing is found.
    const wchar_t* getString(StringID id) const;

    ResourceData getTexture(TextureID id) const;

    /// Finds an image or a cursor by its exact file name, such as "FBhome_16.png", also one that has no identifier.
    ResourceData getTextureByName(const char* name) const;

    /// An SVG document with the view box 0 0 32 32. Empty for `ID_CUR_DEFAULT` and `ID_CUR_NONE`.
    ResourceData getCursor(CursorID id) const;

private:
    ResourceProvider() = default;

    Locale currentLocale = LOCALE_EN;
    bool servesStrings = false;
    bool servesFiles = false;
};

} // namespace Orvanto
