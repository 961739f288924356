#pragma once

#include "Language.h"
#include "Png.h"

namespace Artwork {

/// What a family of images is drawn with: the languages, and the folder that receives the files.
/// Names carry their extension. Every failure throws.
class Studio {
public:
    Studio(const std::filesystem::path& stringsFolder, std::filesystem::path outputFolder);

    const std::vector<Language>& Languages() const { return languages; }

    void Save(const std::string& name, const Canvas& canvas, PngKind kind = PngKind::Picture) const;
    void Save(const Language& language, const std::string& name, const Canvas& canvas,
              PngKind kind = PngKind::Picture) const;
    void SaveCursor(const std::string& name, const std::string& svg) const;

private:
    std::vector<Language> languages;
    std::filesystem::path output;
};

} // namespace Artwork
