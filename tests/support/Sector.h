#pragma once

namespace Orvanto::Testing {

/// The sectors of the wheels, by the ids that their observers hear.
enum class Sector {
    Center,
    Close,
    Forward,
    Look,
    Menu,
    Orbit,
    Pan,
    Rewind,
    Walk,
    UpDown,
    Zoom
};

} // namespace Orvanto::Testing
