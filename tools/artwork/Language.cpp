/*
 * Loads each language file into a map from key to text while it is constructed, so a bad file
 * fails at loading and a missing key only when Text asks for it.
 */
#include "Language.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace Artwork {

Language::Language(const std::filesystem::path& file) : code(file.stem().string())
{
    static const std::regex ignored("(\xEF\xBB\xBF)?\\s*(#.*)?\r?");
    // The lazy group leaves trailing blanks, and the carriage return of a Windows line end, to the
    // last \s*. The text may be empty.
    static const std::regex entry(R"(\s*(\w+)\s*=\s*(.*?)\s*)");
    static const std::regex lineBreak(R"(\\n)");

    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    for (std::string line; std::getline(stream, line);) {
        if (std::regex_match(line, ignored)) {
            continue;
        }
        std::smatch parts;
        // emplace reports false when the key is already there, so a repeated key is an error
        // rather than an override.
        if (!std::regex_match(line, parts, entry) ||
            !texts.emplace(parts[1], std::regex_replace(parts[2].str(), lineBreak, "\n")).second) {
            throw std::runtime_error(file.string() + ": malformed or repeated entry: " + line);
        }
    }
}

const std::string& Language::Text(const std::string& key) const
{
    const auto found = texts.find(key);
    if (found == texts.end()) {
        throw std::runtime_error(code + ".txt: " + key + " is missing");
    }
    return found->second;
}

std::vector<Language> ReadLanguages(const std::filesystem::path& folder)
{
    std::vector<Language> languages;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".txt") {
            languages.emplace_back(file.path());
        }
    }
    // directory_iterator promises no order.
    std::ranges::sort(languages, {}, &Language::Code);
    return languages;
}

} // namespace Artwork
