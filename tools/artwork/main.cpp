// Draws the library's images and cursors. To renew the checked-in files:
//
//     artwork resources/strings resources

#include "Families.h"

#include <cstdlib>
#include <iostream>

namespace Artwork {

namespace {

struct Family {
    std::string name;
    void (*draw)(const Studio&);
};

const std::vector<Family> families = {
    {"cube", DrawCube},
    {"cursors", DrawCursors},
    {"navbar", DrawNavigationBar},
    {"storyboard", DrawStoryboard},
    {"welcome", DrawWelcome},
    {"wheelparts", DrawWheelParts},
    {"wheels", DrawWheels},
};

/// Draws all families for an empty name. False when there is none of that name.
bool DrawFamilies(const Studio& studio, const std::string& name)
{
    bool found = name.empty();
    for (const Family& family : families) {
        if (name.empty() || name == family.name) {
            family.draw(studio);
            found = true;
        }
    }
    return found;
}

int ExplainUsage()
{
    std::cerr << "usage: artwork <strings dir> <output dir> [family]\nfamilies:";
    for (const Family& family : families) {
        std::cerr << ' ' << family.name;
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
}

} // namespace

} // namespace Artwork

int main(int argc, char** argv)
{
    using namespace Artwork;
    if (argc != 3 && argc != 4) {
        return ExplainUsage();
    }
    try {
        return DrawFamilies(Studio(argv[1], argv[2]), argc == 4 ? argv[3] : "") ? EXIT_SUCCESS : ExplainUsage();
    } catch (const std::exception& error) {
        std::cerr << "artwork: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
