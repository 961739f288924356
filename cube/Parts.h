#pragma once

// What can be pointed at on the cube and its compass, and in which direction of the standard basis each lies.

#include "camera/Geometry.h"

namespace Orvanto::Cube {

constexpr int noPart = -1;
constexpr int faceCount = ViewDirections::faceCount;
constexpr int blockCount = ViewDirections::count; ///< The faces, edges and corners.
constexpr int firstLetter = blockCount;
constexpr int firstMark = firstLetter + 4;
constexpr int partCount = firstMark + 28;

constexpr bool IsFace(int part)
{
    return 0 <= part && part < faceCount;
}

constexpr bool IsBlock(int part)
{
    return 0 <= part && part < blockCount;
}

constexpr bool IsLetter(int part)
{
    return firstLetter <= part && part < firstMark;
}

constexpr bool IsMark(int part)
{
    return firstMark <= part && part < partCount;
}

constexpr bool IsCompassPart(int part)
{
    return IsLetter(part) || IsMark(part);
}

inline constexpr auto& blockDirections = ViewDirections::inCube;

// clang-format off
inline constexpr const char* blockNames[blockCount] = {
    "Back", "Front", "Bottom", "Top", "Right", "Left",
    "Back Bottom", "Back Top", "Front Bottom", "Front Top",
    "Right Bottom", "Left Bottom", "Right Top", "Left Top",
    "Back Right", "Front Right", "Back Left", "Front Left",
    "Back Right Bottom", "Back Left Bottom", "Back Right Top", "Back Left Top",
    "Front Right Bottom", "Front Left Bottom", "Front Right Top", "Front Left Top",
};

/// The x and z of the four letters, then of the seven marks in each quadrant between them.
inline constexpr Vector2 compassHeadings[partCount - firstLetter] = {
    {1, 0},   {-1, 0},  {0, 1},   {0, -1},
    {1, -3},  {1, -2},  {2, -3},  {1, -1},  {3, -2},  {2, -1},  {3, -1},
    {3, 1},   {2, 1},   {3, 2},   {1, 1},   {2, 3},   {1, 2},   {1, 3},
    {-1, 3},  {-1, 2},  {-2, 3},  {-1, 1},  {-3, 2},  {-2, 1},  {-3, 1},
    {-3, -1}, {-2, -1}, {-3, -2}, {-1, -1}, {-2, -3}, {-1, -2}, {-1, -3},
};
// clang-format on

/// The unit direction of any part.
inline const Vector3& UnitDirectionOf(int part)
{
    static const auto directions = [] {
        std::array<Vector3, partCount> all;
        for (int block = 0; block < blockCount; ++block) {
            all[block] = Unit(blockDirections[block]);
        }
        for (int compassPart = firstLetter; compassPart < partCount; ++compassPart) {
            const Vector2& heading = compassHeadings[compassPart - firstLetter];
            all[compassPart] = Unit({heading.x, 0, heading.y});
        }
        return all;
    }();
    return directions[part];
}

} // namespace Orvanto::Cube
