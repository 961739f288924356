/*
 * Gives each drawn image or cursor its place below the output folder, shared, by language code or
 * as a cursor, and writes it there, creating folders as needed.
 */
#include "Studio.h"

#include <fstream>
#include <stdexcept>

namespace Artwork {

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings a write error to light here, as the stream's destructor would swallow it. A
    // failed open ends here too.
    if (!(stream << bytes).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

Studio::Studio(const std::filesystem::path& stringsFolder, std::filesystem::path outputFolder)
    : languages(ReadLanguages(stringsFolder)), output(std::move(outputFolder))
{}

void Studio::Save(const std::string& name, const Canvas& canvas, PngKind kind) const
{
    // Encoding comes first, so a refused canvas leaves an existing file untouched.
    WriteFile(output / "images" / "common" / name, EncodePng(canvas, kind));
}

void Studio::Save(const Language& language, const std::string& name, const Canvas& canvas, PngKind kind) const
{
    WriteFile(output / "images" / language.Code() / name, EncodePng(canvas, kind));
}

void Studio::SaveCursor(const std::string& name, const std::string& svg) const
{
    WriteFile(output / "cursors" / name, svg);
}

} // namespace Artwork
