// The built-in scene. Its front faces south, toward -y; the floor lies at z = 0.

#include "scene/Model.h"

#include <QtMath>

namespace Viewer {
namespace {

// Colours shared by the boxes and turned shapes below. They are opaque, since the alpha left out
// here defaults to full.
constexpr QColor plaster(0xFB, 0xF8, 0xF2);
constexpr QColor stone(0xD8, 0xCE, 0xBC);
constexpr QColor oak(0xD2, 0xA6, 0x74);
constexpr QColor walnut(0x9A, 0x6B, 0x48);
constexpr QColor slate(0x4A, 0x55, 0x66);
constexpr QColor terracotta(0xD9, 0x72, 0x52);
constexpr QColor saffron(0xF2, 0xB6, 0x40);
constexpr QColor cobalt(0x2F, 0x74, 0xC9);
constexpr QColor teal(0x3C, 0xA0, 0x9C);
constexpr QColor water(0x6C, 0xC0, 0xD8);
constexpr QColor lawn(0xA5, 0xC2, 0x83);
constexpr QColor leaf(0x7F, 0xAE, 0x6E);
constexpr QColor cypress(0x55, 0x8F, 0x6C);

// The lawn slab fills the 0.15 from `groundLevel` up to `lawnLevel`. Terrace stones start on its
// top and end at 0, while trees and bushes are placed from `lawnLevel`.
constexpr float groundLevel = -0.45f;
constexpr float lawnLevel = -0.3f;
constexpr float wallHeight = 3.2f;
constexpr float wallThickness = 0.25f;
// 3.5 in numbers: the roof slabs rest on the wall tops at 3.2 and are 0.3 thick.
constexpr float roofTop = wallHeight + 0.3f;

struct Block {
    Bounds box;
    QColor color;
};

// Each box is given by its low corner, then its high one, as x, y, z. Floors end at 0.02 rather
// than 0, because two tops at one height would flicker in the depth buffer; furniture then starts
// on the floor's top. The four roof slabs leave x from -7.2 to -4 and y from 0.8 to 3.4 open,
// which is the skylight. Pictures reach back to y = 5.4, slightly into the wall whose inner face
// is at 5.375, so that no gap shows behind them.
constexpr Block blocks[] = {
    // The plot, the terrace around its pool, and the way up
    {{{-13, -10.5f, groundLevel}, {13, 9, lawnLevel}}, lawn},
    {{{-9.5f, -3, lawnLevel}, {9.5f, 6.5f, 0}}, stone},
    {{{-9.5f, -7.5f, lawnLevel}, {1.5f, -3, 0}}, stone},
    {{{1.5f, -7.5f, lawnLevel}, {9.5f, -6.9f, 0}}, stone},
    {{{8.9f, -6.9f, lawnLevel}, {9.5f, -3, 0}}, stone},
    {{{1.5f, -6.9f, lawnLevel}, {8.9f, -3, -0.12f}}, water},
    {{{-2.2f, -8, lawnLevel}, {0.8f, -7.5f, -0.15f}}, stone},
    {{{-1.7f, -9.1f, lawnLevel}, {0.3f, -8.3f, -0.25f}}, stone},
    {{{-1.7f, -10.2f, lawnLevel}, {0.3f, -9.4f, -0.25f}}, stone},

    // The living room, under a roof with a skylight
    {{{-8.5f, -1.5f, 0}, {-2.5f, 5.5f, 0.02f}}, oak},
    {{{-9.1f, -2.6f, wallHeight}, {-2.2f, 0.8f, roofTop}}, plaster},
    {{{-9.1f, 3.4f, wallHeight}, {-2.2f, 6.1f, roofTop}}, plaster},
    {{{-9.1f, 0.8f, wallHeight}, {-7.2f, 3.4f, roofTop}}, plaster},
    {{{-4, 0.8f, wallHeight}, {-2.2f, 3.4f, roofTop}}, plaster},
    {{{-7.4f, 0.6f, 0.02f}, {-4, 3.9f, 0.05f}}, plaster},
    {{{-7.2f, 4, 0.02f}, {-4.2f, 4.9f, 0.45f}}, teal},
    {{{-7.2f, 4.9f, 0.02f}, {-4.2f, 5.2f, 0.9f}}, teal},
    {{{-7.5f, 4, 0.02f}, {-7.2f, 5.2f, 0.65f}}, teal},
    {{{-4.2f, 4, 0.02f}, {-3.9f, 5.2f, 0.65f}}, teal},
    {{{-6.4f, 1.9f, 0.05f}, {-5, 2.8f, 0.4f}}, walnut},
    {{{-6.9f, 5.32f, 1.4f}, {-5.5f, 5.4f, 2.6f}}, saffron},
    {{{-5.4f, 5.32f, 1.4f}, {-4.5f, 5.4f, 1.95f}}, terracotta},
    {{{-5.4f, 5.32f, 2.05f}, {-4.5f, 5.4f, 2.6f}}, cobalt},

    // The hall's pictures
    {{{-1.7f, 5.32f, 1}, {-0.5f, 5.4f, 2.5f}}, cobalt},
    {{{-0.2f, 5.32f, 1.5f}, {0.7f, 5.4f, 2.5f}}, saffron},
    {{{1, 5.32f, 1}, {1.9f, 5.4f, 2}}, teal},

    // The studio, open to the sky, with a table and two benches
    {{{2.5f, -0.5f, 0}, {8.5f, 5.5f, 0.02f}}, oak},
    {{{4, 2.8f, 0.7f}, {7.2f, 3.9f, 0.78f}}, plaster},
    {{{4.3f, 2.95f, 0.02f}, {4.42f, 3.75f, 0.7f}}, slate},
    {{{6.78f, 2.95f, 0.02f}, {6.9f, 3.75f, 0.7f}}, slate},
    {{{4.2f, 2, 0.02f}, {7, 2.4f, 0.45f}}, walnut},
    {{{4.2f, 4.3f, 0.02f}, {7, 4.7f, 0.45f}}, walnut},

    // A bench on the terrace
    {{{-8.8f, -6.9f, 0}, {-8.2f, -4, 0.42f}}, oak},
};

/// A door or a window: where it lies along its wall, and between which heights.
struct Opening {
    // Both are scene coordinates on the wall's own axis, not distances from the wall's start.
    float from;
    float to;
    // With a sill of 0 the opening reaches the floor and is a door; a higher one leaves wall
    // beneath it, as under a window.
    float sill = 0;
    // By default 0.7 of wall remains above the opening, from 2.5 up to 3.2.
    float lintel = 2.5f;
};

enum Axis {
    alongX,
    alongY
};

/// A wall that runs along `axis` from `start` to `end`, with its middle at `line` on the other axis.
void AddWall(Model& model, Axis axis, float line, float start, float end, std::initializer_list<Opening> openings,
             QColor color = plaster)
{
    // Adds one upright piece of the wall. Here `from` has to be below `to`, since the two corners
    // are handed on as the low and the high one.
    const auto addPiece = [&](float from, float to, float bottom, float top) {
        const auto corner = [&](float along, float side, float z) {
            // `side` is -1 or 1 and picks a face of the wall: for a line at 5.5 the faces lie at
            // 5.375 and 5.625.
            const float across = line + side * wallThickness / 2;
            return axis == alongX ? QVector3D(along, across, z) : QVector3D(across, along, z);
        };
        // A door has no wall under it, so its lower piece would run from 0 to 0 and is left out.
        if (bottom < top) {
            model.AddBox({corner(from, -1, bottom), corner(to, 1, top)}, color);
        }
    };
    // `start` moves along as a cursor, so openings must be listed in rising order and must not
    // overlap. The wall from -8.625 to 8.625 with a window from 3.5 to 7.5 and a sill of 1.1
    // becomes a full piece up to 3.5, one below 1.1, one above 2.5, and after the loop the rest
    // from 7.5.
    for (const Opening& opening : openings) {
        addPiece(start, opening.from, 0, wallHeight);
        addPiece(opening.from, opening.to, 0, opening.sill);
        addPiece(opening.from, opening.to, opening.lintel, wallHeight);
        start = opening.to;
    }
    addPiece(start, end, 0, wallHeight);
}

void AddWalls(Model& model)
{
    // At a corner one wall runs on by half a thickness and the other stops short by as much, so
    // the boxes meet without overlapping. In the southwest, the wall along x starts at -8.625 and
    // the one along y at -1.375, on the first one's inner face. Moving a wall therefore means
    // adjusting its neighbours' ends too.
    constexpr float half = wallThickness / 2;
    AddWall(model, alongX, 5.5f, -8.5f - half, 8.5f + half, {{3.5f, 7.5f, 1.1f}});
    AddWall(model, alongX, -1.5f, -8.5f - half, -2.5f - half, {{-7.8f, -5.8f}, {-5.3f, -3.3f}});
    AddWall(model, alongX, -0.5f, 2.5f + half, 8.5f + half, {{3.4f, 5}, {5.8f, 7.8f, 0.9f}});
    AddWall(model, alongY, -8.5f, -1.5f + half, 5.5f - half, {{0, 4, 0.9f}});
    AddWall(model, alongY, 8.5f, -0.5f + half, 5.5f - half, {{0.6f, 2, 0.9f}, {3, 4.4f, 0.9f}});
    AddWall(model, alongY, -2.5f, -1.5f - half, 5.5f - half, {{1, 2.8f}});
    // Starts at y = -2.4, well in front of the studio's south wall at -0.5, so it stands out as a
    // free end toward the terrace.
    AddWall(model, alongY, 2.5f, -2.4f, 5.5f - half, {{0.4f, 2}}, terracotta);
}

QMatrix4x4 At(const QVector3D& position)
{
    QMatrix4x4 placement;
    placement.translate(position);
    return placement;
}

/// An arc of a circle that lies `offAxis` from the axis, from its lowest point around the outside.
std::vector<Model::ProfilePoint> Arc(float offAxis, float radius, float degrees)
{
    // Multiples of 15 are exact as floats, so the loop does reach its end: 180 degrees give 13
    // points, and 360 give 25, of which the last falls on the first and closes the outline. Other
    // angles should be multiples of 15 as well, or the arc stops short.
    constexpr float stepDegrees = 15;
    std::vector<Model::ProfilePoint> points;
    for (float angle = 0; angle <= degrees; angle += stepDegrees) {
        const float radians = qDegreesToRadians(angle);
        // A point is a distance from the axis and a height. At 0 degrees this is the bottom, at 90
        // the outermost point at height 0, at 180 the top.
        points.emplace_back(offAxis + radius * std::sin(radians), -radius * std::cos(radians));
    }
    return points;
}

Model::Solid& AddBall(Model& model, const QVector3D& centre, float radius, QColor color)
{
    // Half a circle from pole to pole, turned about the vertical axis. The solid is handed back so
    // that a caller can mark it as selectable.
    return model.AddTurned(Arc(0, radius, 180), At(centre), color);
}

void AddColumn(Model& model, const QVector3D& foot, float radius, float height, QColor color)
{
    // The outline begins and ends on the axis, which gives the column a flat disc at both ends.
    const Model::ProfilePoint profile[] = {{0, 0}, {radius, 0}, {radius, height}, {0, height}};
    model.AddTurned(profile, At(foot), color);
}

/// Slats over the hall, and out over the terrace on two posts.
void AddPergola(Model& model)
{
    // The last slat starts at -4.6 + 12 * 0.82 = 5.24 and ends at 5.4, level with the beams' far
    // end. A change to one of the three values has to keep that sum.
    constexpr int slats = 13;
    constexpr float front = -4.6f;
    constexpr float spacing = 0.82f;
    for (int i = 0; i < slats; ++i) {
        const float y = front + spacing * i;
        model.AddBox({{-2.2f, y, wallHeight + 0.02f}, {2.9f, y + 0.16f, roofTop - 0.14f}}, oak);
    }
    // Each post is 3.0 high and carries a beam from 3.0 to 3.22, on which the slats lie, 0.02
    // clear of the wall tops.
    for (const float x : {-1.9f, 1.1f}) {
        AddColumn(model, {x, front + 0.3f, 0}, 0.08f, wallHeight - 0.2f, slate);
        model.AddBox({{x - 0.08f, front - 0.2f, wallHeight - 0.2f}, {x + 0.08f, 5.4f, wallHeight + 0.02f}}, slate);
    }
}

void AddTrees(Model& model)
{
    // `size` means something else for each kind: the radius of the main crown for broad trees, the
    // full height for cypresses and the radius for bushes.
    struct Tree {
        float x;
        float y;
        float size;
    };
    constexpr Tree broadTrees[] = {{-11.2f, 6.6f, 1.9f}, {-11.3f, -7.9f, 1.3f}, {-4.5f, 7.9f, 1.5f}};
    for (const auto [x, y, size] : broadTrees) {
        // The trunk is as long as the crown's height above 0 but starts at -0.3, so its top ends
        // 0.3 below the crown's centre, hidden in the ball. For a size of 1.9 it reaches 3.88
        // inside a ball around 4.18.
        const QVector3D crown(x, y, 2.2f * size);
        AddColumn(model, {x, y, lawnLevel}, 0.1f * size, crown.z(), walnut);
        AddBall(model, crown, size, leaf);
        AddBall(model, crown + QVector3D(0.6f, -0.45f, -0.4f) * size, 0.6f * size, leaf);
        AddBall(model, crown + QVector3D(-0.65f, -0.2f, -0.3f) * size, 0.55f * size, leaf);
    }

    constexpr Tree cypresses[] = {{11.3f, 7.2f, 5.2f}, {11.3f, 4.9f, 4.4f}, {9.2f, 7.8f, 4.6f}};
    // An outline of height 1, widest at 0.15 from the axis. Scaled by 5.2 it makes a tree 5.2 high
    // and 1.56 across.
    constexpr Model::ProfilePoint flame[] = {{0, 0},        {0.08f, 0.03f}, {0.13f, 0.12f}, {0.15f, 0.28f},
                                             {0.13f, 0.5f}, {0.08f, 0.76f}, {0.03f, 0.94f}, {0, 1}};
    for (const auto [x, y, size] : cypresses) {
        QMatrix4x4 placement = At({x, y, lawnLevel});
        // Scaling after the translation acts on the outline first, so the foot stays where it was
        // placed.
        placement.scale(size);
        model.AddTurned(flame, placement, cypress);
    }

    constexpr Tree bushes[] = {{11.4f, -8.6f, 0.75f}, {10.4f, -9.3f, 0.5f}, {-4, -8.9f, 0.6f}, {-5.1f, -8.7f, 0.45f}};
    for (const auto [x, y, size] : bushes) {
        // The centre lies 0.7 of the radius above the lawn, so the lowest 0.3 of it sinks in and
        // the ball looks rooted.
        AddBall(model, {x, y, lawnLevel + 0.7f * size}, size, leaf);
    }
}

/// The things that can be selected.
void AddSculptures(Model& model)
{
    model.AddBox({{-6.2f, -5.8f, 0}, {-4.6f, -4.8f, 0.35f}}, plaster);
    QMatrix4x4 upright = At({-5.4f, -5.3f, 1.5f});
    // Tips the turning axis from vertical to horizontal, so the ring stands on its edge. Its
    // lowest point is at 1.5 - 0.9 - 0.26 = 0.34, just inside the plinth that ends at 0.35.
    upright.rotate(90, 1, 0, 0);
    Model::Solid& ring = model.AddTurned(Arc(0.9f, 0.26f, 360), upright, saffron);
    ring.selectable = true;
    // The occlusion grid fills a solid's whole bounding box. The ring is mostly hole, and at full
    // weight it would darken its surroundings like a block.
    ring.fullness /= 2;

    AddColumn(model, {6.6f, -5, lawnLevel}, 0.55f, 0.35f, plaster);
    // The ball's lowest point is at 0.03, slightly inside its foot, whose top is at 0.05.
    AddBall(model, {6.6f, -5, 0.88f}, 0.85f, terracotta).selectable = true;

    // The last point drops from the rim at 1.35 to 1.3 on the axis, which leaves a shallow hollow
    // at the top.
    constexpr Model::ProfilePoint vase[] = {{0, 0},        {0.2f, 0},      {0.33f, 0.2f}, {0.4f, 0.45f},  {0.37f, 0.7f},
                                            {0.25f, 0.9f}, {0.16f, 1.05f}, {0.14f, 1.2f}, {0.18f, 1.35f}, {0, 1.3f}};
    model.AddBox({{-0.4f, 2.6f, 0}, {0.6f, 3.6f, 0.6f}}, plaster);
    model.AddTurned(vase, At({0.1f, 3.1f, 0.6f}), cobalt).selectable = true;

    model.AddBox({{5.3f, 3.1f, 0.78f}, {5.8f, 3.6f, 1.28f}}, teal).selectable = true;
}

} // namespace

// The helpers add to the model and read nothing back from it, so none depends on another having
// run before.
Model BuildPavilion()
{
    Model model;
    for (const Block& block : blocks) {
        model.AddBox(block.box, block.color);
    }
    AddWalls(model);
    AddPergola(model);
    AddTrees(model);
    AddSculptures(model);
    return model;
}

} // namespace Viewer
