/*
 * Checks what the cube hands to the renderer: block geometry, texture coordinates, colours, layer
 * order, buttons and text labels. The helpers draw a frame through the host and filter its shapes
 * by part and texture, so a changed setting, camera or pointer shows in the next query without
 * further setup. The tests then compare vertices, image areas and colours with values worked out
 * from the cube's proportions. Pixels count from the bottom left of an 800 by 600 view, with y
 * pointing up.
 */
#include "CubeFixture.h"

#include <Orvanto/resources/ResourceProvider.h>

#include <cmath>
#include <memory>

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class CubeDrawingTest : public CubeTest {
protected:
    // Draws a new frame on every call, so the result belongs to the settings, camera and pointer
    // of that moment. The shapes that remain keep their drawing order, which the compass test
    // needs to tell the upper side from the lower.
    std::vector<DrawnShape> ShapesOf(int part, TextureID image)
    {
        std::vector<DrawnShape> shapes = host.Draw().shapes;
        std::erase_if(shapes, [&](const DrawnShape& s) { return s.part != part || s.material.texture != image; });
        return shapes;
    }

    // Drops the alpha, which is tested on its own. If nothing matches, at(0) throws and the test
    // fails instead of comparing a made-up colour.
    Vector3 ColorOf(int part, TextureID image) { return Vector3(ShapesOf(part, image).at(0).material.color); }

    /// The first quadrilateral of a shape on screen: whether the host keeps it, and how u and v run there.
    struct Seen {
        bool clockwise;
        // The unit direction in which u grows on screen: (1, 0) for an upright image, (-1, 0) for
        // one turned by half a turn.
        Vector2 uAxis;
        // The same for v, which grows downwards in an upright image and so gives (0, -1) there.
        Vector2 vAxis;
    };

    // Two edges from the first vertex are known both in pixels and in the image, which is enough
    // to solve for the screen directions of u and v. With y pointing up, a negative cross product
    // of the pixel edges means that the vertices run clockwise.
    Seen OnScreen(const DrawnShape& shape)
    {
        const Vector2 a = PixelOf(shape.vertices[1]) - PixelOf(shape.vertices[0]);
        const Vector2 b = PixelOf(shape.vertices[2]) - PixelOf(shape.vertices[0]);
        const Vector2 imageA = shape.texCoords[1] - shape.texCoords[0];
        const Vector2 imageB = shape.texCoords[2] - shape.texCoords[0];
        // The exact solution divides by this determinant. Multiplying by it gives the same
        // direction after normalizing, because only its sign matters, and a mirrored image still
        // flips the axes as it should.
        const double area = imageA.x * imageB.y - imageA.y * imageB.x;
        return {a.x * b.y - a.y * b.x < 0, ((a * imageB.y - b * imageA.y) * area).Normalize(),
                ((b * imageA.x - a * imageB.x) * area).Normalize()};
    }

    // Vertices 0 and 2 are opposite corners of the quadrilateral. The absolute values keep the
    // half size positive when the image is turned and the diagonal runs backwards.
    static Box2 ImageBounds(const DrawnShape& shape)
    {
        const Vector2 diagonal = shape.texCoords[2] - shape.texCoords[0];
        return {shape.texCoords[0] + diagonal * 0.5, Vector2(std::abs(diagonal.x), std::abs(diagonal.y)) * 0.5};
    }
};

TEST_F(CubeDrawingTest, TheBlocksTileTheSurfaceAndRunClockwiseFromOutside)
{
    double area = 0;
    for (int part = 0; part < 26; ++part) {
        const std::vector<DrawnShape> shapes = ShapesOf(part, ID_TEX_FBfacemap);
        ASSERT_EQ(shapes.size(), 1u);
        const std::vector<Vector3>& v = shapes[0].vertices;
        // A part has one quadrilateral for every cube face it touches, and the squared length of
        // its direction counts those faces: (0, 1, 0) gives 4 vertices, (1, 1, 0) gives 8 and (1,
        // 1, 1) gives 12.
        ASSERT_EQ(v.size(), 4 * cube.GetGeometryPartDirection(part).LengthSquared());
        for (std::size_t i = 0; i < v.size(); i += 4) {
            // For vertices that run clockwise seen from outside, this product points away from the
            // cube and its length is the block's area. Its unit vector dotted with a vertex is
            // then the distance of the face from the centre, 0.095. The opposite winding would
            // give -0.095.
            const Vector3 outward = (v[i + 3] - v[i]).Cross(v[i + 1] - v[i]);
            EXPECT_NEAR(Normalized(outward).Dot(v[i]), 0.095, 1e-7);
            area += outward.Length();
        }
    }
    // Six faces of 0.19 by 0.19 make 0.2166, so a missing or a doubled block changes the sum.
    EXPECT_NEAR(area, 6 * 0.19 * 0.19, 1e-7);
}

// The images store the top's label and the compass letters turned by half a turn, and all else upright.

TEST_F(CubeDrawingTest, EachFaceShowsItsOwnLabelTheRightWayUp)
{
    // The order is that of the bands in the image, from v = 0 on. The loop must take its elements
    // by reference, because the band's index is found from the element's address: PART_RIGHT has
    // index 2, so its centre lies at 2.5 / 6.
    const int bands[] = {PART_TOP, PART_BOTTOM, PART_RIGHT, PART_LEFT, PART_BACK, PART_FRONT};
    for (const int& face : bands) {
        SCOPED_TRACE(face);
        const Vector3 normal = cube.GetGeometryPartDirection(face);
        // Seen from straight above or below, the y axis is parallel to the line of sight and can't
        // serve as up, so these two views take an x direction instead.
        LookFrom(normal, normal.y == 0 ? Vector3(0, 1, 0) : Vector3(-normal.y, 0, 0));
        const DrawnShape label = ShapesOf(face, ID_TEX_FBfacetext).at(0);
        const double stored = face == PART_TOP ? -1 : 1;

        EXPECT_THAT(ImageBounds(label).center, IsNear(Vector2(0.5, (&face - bands + 0.5) / 6), 1e-6));
        // The image's width stands for the whole face of 0.19, so a label 0.12 wide and 0.02 high
        // covers about 0.63 by 0.11 of the image and stays inside its band of 1 / 6.
        EXPECT_THAT(ImageBounds(label).halfSize, IsNear(Vector2(0.06 / 0.19, 0.01 / 0.19), 1e-6));
        EXPECT_THAT(OnScreen(label).uAxis, IsNear(Vector2(stored, 0), 1e-6));
        EXPECT_THAT(OnScreen(label).vAxis, IsNear(Vector2(0, -stored), 1e-6));
    }
}

// A face's word keeps to the middle block, which lights up alone under the pointer, and never runs onto an edge.
TEST_F(CubeDrawingTest, EveryFaceWordKeepsWithinTheMiddleOfItsFaceInEveryLanguage)
{
    constexpr double margin = 3; // Pixels of the image.
    const int faces[] = {PART_TOP, PART_BOTTOM, PART_RIGHT, PART_LEFT, PART_BACK, PART_FRONT};
    ResourceProvider& resources = ResourceProvider::getInstance();
    for (int locale = 0; locale <= LOCALE_ZH_TW; ++locale) {
        SCOPED_TRACE(testing::Message() << "locale " << locale);
        resources.setLocale(Locale(locale));
        // The image has to be made after the locale is set, or the words would be those of the
        // previous round.
        const std::unique_ptr<PixelIcon2D> words(host.renderer.CreatePixelIcon2D(ID_TEX_FBfacetext));
        ASSERT_TRUE(words);
        const int width = words->GetImageWidth();
        const int height = words->GetImageHeight();
        for (const int face : faces) {
            SCOPED_TRACE(face);
            const Box2 middle = ImageBounds(ShapesOf(face, ID_TEX_FBfacetext).at(0));
            const double band = static_cast<double>(height) / std::size(faces);
            // The first band begins at row 0, but rounding can put the difference just below it
            // and floor then gives -1. The loop therefore clamps its rows at both ends of the
            // image.
            const int firstRow = static_cast<int>(std::floor((middle.center.y * height) - band / 2));

            // The inked pixels of the face's band, in the image's texture coordinates.
            double left = 1;
            // The limits start the wrong way round, so a band without any ink leaves left above
            // right and is caught by the assertion after the loops.
            double right = 0;
            for (int row = std::max(firstRow, 0); row < std::min(firstRow + static_cast<int>(band) + 1, height);
                 ++row) {
                for (int column = 0; column < width; ++column) {
                    // Pixels have four bytes and lie row by row; the last byte is the alpha, and
                    // any value above zero counts as ink.
                    if (words->GetImagePixels()[4 * (row * width + column) + 3] > 0) {
                        left = std::min(left, column / static_cast<double>(width));
                        right = std::max(right, (column + 1) / static_cast<double>(width));
                    }
                }
            }
            ASSERT_LT(left, right);
            EXPECT_GE(left, middle.Min().x + margin / width);
            EXPECT_LE(right, middle.Max().x - margin / width);
        }
    }
    // The provider is shared by the whole process, so the locale must go back for the tests that
    // follow.
    resources.setLocale(LOCALE_EN);
}

TEST_F(CubeDrawingTest, TheCompassReadsFromAboveAndFromBelow)
{
    settings.showCompass = true;
    // Parts with their angles on the compass, in the order of the bands in the letters' image. The
    // element's address gives the band again: part 27 is third, so its centre lies at 2.5 / 4.
    const std::pair<int, double> southNorthEastWest[] = {{29, 0}, {28, 180}, {27, 270}, {26, 90}};
    for (const double above : {1, -1}) {
        LookFrom({0, above, 0}, {-above, 0, 0});
        // The ring and the letters come as one shape for each side, the upper one first. The side
        // turned to the viewer must run clockwise and the other one must not.
        const std::size_t side = above > 0 ? 0 : 1;
        const std::vector<DrawnShape> ring = ShapesOf(-1, ID_TEX_FBcompass);
        EXPECT_TRUE(OnScreen(ring.at(side)).clockwise);
        EXPECT_FALSE(OnScreen(ring.at(1 - side)).clockwise);

        for (const auto& band : southNorthEastWest) {
            const DrawnShape letter = ShapesOf(band.first, ID_TEX_FBcompasstext).at(side);
            EXPECT_THAT((letter.vertices[0] + letter.vertices[2]) * 0.5, IsNear(OnCompass(band.second, 0.245), 0.002));
            EXPECT_THAT(ImageBounds(letter).center, IsNear(Vector2(0.5, (&band - southNorthEastWest + 0.5) / 4)));
            EXPECT_TRUE(OnScreen(letter).clockwise);
            EXPECT_THAT(OnScreen(letter).uAxis, IsNear(Vector2(-1, 0), 1e-6));
            EXPECT_THAT(OnScreen(letter).vAxis, IsNear(Vector2(0, 1), 1e-6));
        }
    }
}

TEST_F(CubeDrawingTest, LayersComeInTheOrderThatBlendingNeeds)
{
    settings.showCompass = true;
    const auto layers = [&] {
        std::vector<std::pair<TextureID, int>> all;
        for (const DrawnShape& shape : host.Draw().shapes) {
            all.emplace_back(shape.material.texture, shape.material.renderFlags);
        }
        // Only neighbours are merged, so a layer drawn in two separate runs would appear twice and
        // fail the comparison.
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    };
    MoveTo(PixelOf({}));
    const std::pair<TextureID, int> expected[] = {
        {ID_TEX_FBfacemap, 0},     {ID_TEX_FBshadow, 4}, {ID_TEX_FBcompass, 0},
        {ID_TEX_FBcompasstext, 0}, {ID_TEX_FBedge, 3},   {ID_TEX_NONE, 3},
        {ID_TEX_FBfacetext, 2},    {ID_TEX_FBhome, 6},   {ID_TEX_FBcontext, 6},
    };
    EXPECT_THAT(layers(), ElementsAreArray(expected));
    EXPECT_FLOAT_EQ(host.Draw().ShapeWith(ID_TEX_FBedge)->material.opacity, 1.2f);

    LookFrom({1, 1, 0});
    EXPECT_FALSE(host.Draw().ShapeWith(ID_TEX_FBedge)) << "an aligned view has solid edges";
    settings.size = FacetboxParameters::SIZE_35;
    EXPECT_FALSE(host.Draw().ShapeWith(ID_TEX_FBfacetext));
    host.renderer.failPasses = true;
    EXPECT_TRUE(host.Draw().IsEmpty());
}

TEST_F(CubeDrawingTest, ThePointedAndTheClosestPartsStandOut)
{
    settings.showCompass = true;
    const Vector3 face(settings.faceColor);
    const Vector3 closest(settings.closestColor);
    // Before the pointer comes near, the closest part shows an even mix of both colours. Once the
    // pointer is on the cube it shows closestColor in full.
    EXPECT_THAT(ColorOf(cube.GetClosestGeometryPart(), ID_TEX_FBfacemap), IsNear((face + closest) * 0.5, 1e-6));

    MoveTo(PixelOf({0, 0.095, 0}));
    EXPECT_EQ(ColorOf(PART_TOP, ID_TEX_FBfacemap), Vector3(settings.hoverColor));
    EXPECT_EQ(ColorOf(PART_TOP, ID_TEX_NONE), Vector3(settings.outlineColor));
    EXPECT_EQ(ColorOf(cube.GetClosestGeometryPart(), ID_TEX_FBfacemap), closest);

    MoveTo(PixelOf(OnCompass(0)));
    EXPECT_EQ(ColorOf(PART_TOP, ID_TEX_FBfacemap), face);
    EXPECT_EQ(ColorOf(29, ID_TEX_FBcompasstext), Vector3(settings.compassHighlightColor));
    // No pointer move follows, so the highlight and the pointer queries have to react to the
    // setting itself.
    settings.disabled = true;
    EXPECT_EQ(ColorOf(29, ID_TEX_FBcompasstext), Vector3(settings.compassLetterColor));
    EXPECT_FALSE(cube.IsMouseInRegion() || cube.IsMouseOnPart());
}

TEST_F(CubeDrawingTest, ButtonsShowNearThePointerAndLightUpUnderIt)
{
    EXPECT_FALSE(host.Draw().ShapeWith(ID_TEX_FBhome));
    settings.alwaysShowOverlayButtons = true;
    EXPECT_EQ(host.Draw().ShapeWith(ID_TEX_FBhome)->material.color[3], 0.5);

    MoveTo(FromCorner(0.77, 0.125));
    const DrawnShape home = *host.Draw().ShapeWith(ID_TEX_FBhomeS);
    // The cube measures 120 pixels, so 0.77 and 0.125 put the button's centre 92.4 and 15 pixels
    // from the corner. Its half size is 8.4, which puts this vertex at (699.2, 593.4).
    EXPECT_THAT(home.vertices[1], IsNear(Vector3(800 - 92.4 - 8.4, 600 - 15 + 8.4, 0), 1e-3));
    EXPECT_EQ(home.texCoords[1], Vector2(0, 0)) << "the image's top left corner";
    EXPECT_THAT(host.Draw().ShapeWith(ID_TEX_FBcontext)->Bounds().halfSize, IsNear(Vector2(7.2), 1e-3));
    EXPECT_FALSE(host.Draw().ShapeWith(ID_TEX_FBarrows)) << "the view is not aligned";

    LookFrom({1, 0, 0});
    MoveTo(FromCorner(0.3, 0.1));
    const DrawnShape rotate = ShapesOf(Facetbox::OVERLAY_ROTATE_CLOCKWISE, ID_TEX_FBarrowsS0).at(0);
    // The triangle is sent as a quadrilateral whose fourth vertex repeats the first.
    EXPECT_THAT(rotate.vertices,
                ElementsAre(Vector3(800, 600, 0), Vector3(800, 540, 0), Vector3(770, 570, 0), Vector3(800, 600, 0)));
    EXPECT_THAT(rotate.texCoords, ElementsAre(Vector2(1, 0), Vector2(1, 1), Vector2(0.5), Vector2(1, 0)));

    StartDrag();
    EXPECT_FALSE(host.Draw().ShapeWith(ID_TEX_FBhome));
}

TEST_F(CubeDrawingTest, TheLabelNamesTheActiveCoordinateSystem)
{
    settings.showUCSMenu = true;
    settings.simpleUCSMode = false;
    const DrawnIcon world = *host.Draw().Text(ID_STR_FB_UCS_WORLDSPACE);
    EXPECT_EQ(world.secondText, L"");
    EXPECT_EQ(world.opacity, 0.5);
    // The label hangs by its top edge, 0.86 cube sizes or 103.2 pixels below the corner, so its
    // centre lies half its own height further down.
    EXPECT_THAT(world.bounds.center, IsNear(FromCorner(0.45, 0.86) - Vector2(0, world.bounds.halfSize.y), 1e-3));

    cube.SetActiveUCS(L"Roof", true);
    EXPECT_EQ(host.Draw().Text(L"Roof")->secondText, TextOf(ID_STR_FB_UCS_WORLDSPACE));

    // Only a change makes new labels.
    const int made = host.renderer.iconsMade;
    // The cube gets its own name pointer back, so the call must neither lose the text nor take it
    // for a new one.
    cube.SetActiveUCS(cube.GetActiveUCS(), true);
    host.Draw();
    EXPECT_EQ(host.renderer.iconsMade, made);
    settings.showCompass = true;
    host.Draw();
    EXPECT_EQ(host.renderer.iconsMade, made + 2);

    host.renderer.failIcons = true;
    // A null name is accepted, and GetActiveUCS still returns a string afterwards. The labels that
    // failed here are made by a later draw, once the renderer works again.
    cube.SetActiveUCS(nullptr, true);
    EXPECT_STREQ(cube.GetActiveUCS(), L"");
    EXPECT_TRUE(host.Draw().icons.empty());

    host.renderer.failIcons = false;
    EXPECT_TRUE(host.Draw().Text(L""));
    settings.showUCSMenu = false;
    // The labels are given back while drawing, so the count is taken only after this frame.
    host.Draw();
    EXPECT_EQ(host.renderer.LiveIconCount(), 0);
}

} // namespace
} // namespace Orvanto::Testing
