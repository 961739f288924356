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

struct Block {
    const char* name;
    Vector3 direction;
};

// clang-format off
inline constexpr Block blocks[blockCount] = {
    {"Back", {-1, 0, 0}},                {"Front", {1, 0, 0}},
    {"Bottom", {0, -1, 0}},              {"Top", {0, 1, 0}},
    {"Right", {0, 0, -1}},               {"Left", {0, 0, 1}},

    {"Back Bottom", {-1, -1, 0}},        {"Back Top", {-1, 1, 0}},
    {"Front Bottom", {1, -1, 0}},        {"Front Top", {1, 1, 0}},
    {"Right Bottom", {0, -1, -1}},       {"Left Bottom", {0, -1, 1}},
    {"Right Top", {0, 1, -1}},           {"Left Top", {0, 1, 1}},
    {"Back Right", {-1, 0, -1}},         {"Front Right", {1, 0, -1}},
    {"Back Left", {-1, 0, 1}},           {"Front Left", {1, 0, 1}},

    {"Back Right Bottom", {-1, -1, -1}}, {"Back Left Bottom", {-1, -1, 1}},
    {"Back Right Top", {-1, 1, -1}},     {"Back Left Top", {-1, 1, 1}},
    {"Front Right Bottom", {1, -1, -1}}, {"Front Left Bottom", {1, -1, 1}},
    {"Front Right Top", {1, 1, -1}},     {"Front Left Top", {1, 1, 1}},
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
            all[block] = Unit(blocks[block].direction);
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
