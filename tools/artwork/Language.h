#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Artwork {

/// One language file: `KEY = text` lines and `#` comments, in UTF-8.
class Language {
public:
    /// Throws for a file that cannot be read and for a malformed or repeated entry.
    explicit Language(const std::filesystem::path& file);

    /// The file's name without its extension, such as "zh_CN".
    const std::string& Code() const { return code; }

    /// A `\n` in the file breaks the line. Throws for a missing key.
    const std::string& Text(const std::string& key) const;

private:
    std::string code;
    std::map<std::string, std::string> texts;
};

/// Every ".txt" file of the folder, in the order of their names.
std::vector<Language> ReadLanguages(const std::filesystem::path& folder);

} // namespace Artwork
