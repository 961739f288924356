#pragma once

#include "support/Matchers.h"
#include "support/TestHost.h"

#include <Orvanto/cube/Facetbox.h>
#include <Orvanto/interaction/RewindHistory.h>

#include <climits>
#include <utility>

namespace Orvanto::Testing {

using enum Facetbox::ObserverPart;
using enum FacetboxParameters::Location;

inline Vector3 Normalized(Vector3 v)
{
    return v.Normalize();
}

/// Notes what it hears, and then does whatever the test wants done from within a notification.
struct CubeListener : FacetboxObserver {
    CubeListener() : FacetboxObserver(nullptr) {}

    void OnPartClicked(int part) override { Hear("click " + std::to_string(part)); }
    void OnDragStarted(int part) override { Hear("drag " + std::to_string(part)); }
    void OnDragEnded() override { Hear("drop"); }
    void OnLocationChanged(FacetboxParameters::Location to) override { Hear("corner " + std::to_string(to)); }

    void Hear(const std::string& news)
    {
        heard.push_back(news);
        answer();
    }

    std::vector<std::string> heard;
    std::function<void()> answer = [] {};
};

/// A cube of 120 pixels in a host. It finds the pixels to click by its own arithmetic, from the pass that was drawn.
class CubeTest : public testing::Test {
protected:
    CubeTest()
    {
        history.SetOrvanto(&host.engine);
        host.Connect(cube);
        cube.SetRewindHistory(&history);
        cube.Create();
        settings.size = FacetboxParameters::SIZE_120;
        cube.SetViewportSize(TestHost::width, TestHost::height);
        cube.AddObserver(&listener);
        host.draw = [this] { cube.Draw(); };
        MoveTo(farAway);
        LookFrom(oblique);
    }

    /// A direction of the cube, along its front, up and left, in the scene.
    Vector3 InWorld(const Vector3& v)
    {
        const ApplicationParameters& world = host.Settings();
        return world.worldFront * v.x + world.worldUp * v.y + world.worldFront.Cross(world.worldUp) * v.z;
    }

    /// The same for the frame that the compass shows.
    Vector3 InFrame(const Vector3& v)
    {
        const Vector3 front = host.engine.GetWorldFrontDirection();
        const Vector3 up = host.engine.GetWorldUpDirection();
        return front * v.x + up * v.y + front.Cross(up) * v.z;
    }

    void LookFrom(const Vector3& side, const Vector3& up = {0, 1, 0}) { PlaceCamera(InWorld(side), InWorld(up)); }

    void PlaceCamera(const Vector3& side, const Vector3& up)
    {
        CameraParameters camera = host.Camera();
        camera.eye = Normalized(side) * 10;
        camera.target = camera.pivot = {};
        camera.up = Normalized(side.Cross(up).Cross(side));
        host.SetCamera(camera);
        host.Draw();
    }

    Vector3 TowardEye() const { return Normalized(host.Camera().eye - host.Camera().target); }

    /// Where a point shows that lies this far from the cube's centre, in cube units along the scene's axes.
    Vector2 PixelOf(const Vector3& offset)
    {
        const DrawnPass pass = host.Draw().passes.at(0);
        const Vector3 right = Normalized(host.Camera().up.Cross(TowardEye()));
        const double depth = pass.camera.eye.Length() - offset.Dot(TowardEye());
        const double pixels = pass.viewport.halfSize.x / (depth * std::tan(15 * Math::DEG_TO_RAD));
        return pass.viewport.center + Vector2(offset.Dot(right), offset.Dot(TowardEye().Cross(right))) * pixels;
    }

    /// A point on the compass, `degrees` from the south toward the west.
    Vector3 OnCompass(double degrees, double radius = 0.24)
    {
        const double angle = degrees * Math::DEG_TO_RAD;
        return InFrame({radius * std::cos(angle), -0.1125, radius * std::sin(angle)});
    }

    /// The pixel that lies this many cube sizes inward from the cube's corner.
    Vector2 FromCorner(double x, double y) const
    {
        const bool right = settings.location == LOCATION_TOP_RIGHT || settings.location == LOCATION_BOTTOM_RIGHT;
        const bool top = settings.location == LOCATION_TOP_RIGHT || settings.location == LOCATION_TOP_LEFT;
        return {right ? TestHost::width - 120 * x : 120 * x, top ? TestHost::height - 120 * y : 120 * y};
    }

    /// As the facade passes a move on, and with the frame that follows it.
    bool MoveTo(const Vector2& pixel)
    {
        x = static_cast<int>(std::lround(pixel.x));
        y = static_cast<int>(std::lround(pixel.y)) - 1;
        const bool consumed = cube.OnMouseMove(x, y);
        cube.SetViewportMousePosition(x, TestHost::height - 1 - y);
        host.Frame();
        return consumed;
    }

    bool PressAt(const Vector2& pixel)
    {
        MoveTo(pixel);
        return cube.OnLeftMouseDown(x, y);
    }

    bool Release() { return cube.OnLeftMouseUp(x, y); }

    void Click(const Vector2& pixel)
    {
        EXPECT_TRUE(PressAt(pixel));
        EXPECT_TRUE(Release());
        host.Settle();
    }

    /// Presses on the front face and moves far enough to be turning the camera.
    void StartDrag()
    {
        const Vector2 front = PixelOf(InWorld({0.095, 0, 0}));
        EXPECT_TRUE(PressAt(front));
        EXPECT_TRUE(MoveTo(front + Vector2(5, 0)));
        EXPECT_TRUE(MoveTo(front + Vector2(25, 5)));
    }

    void ExpectEngineAtRest()
    {
        EXPECT_FALSE(host.engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS));
        EXPECT_FALSE(host.engine.IsShotActive());
        EXPECT_EQ(host.engine.GetActiveShotObserver(), nullptr);
        EXPECT_EQ(BorrowableSettings(host.Settings()), BorrowableSettings(settingsAtRest));
    }

    /// The history also keeps the view from before the first move.
    int MovesRecorded() const { return std::max(history.GetElementCount() - 1, 0); }

    static constexpr Vector2 farAway{400, 300};
    static constexpr Vector3 oblique{1, 0.6, -0.4};

    TestHost host;
    ApplicationParameters settingsAtRest;
    RewindHistory history;
    CubeListener listener;
    std::unique_ptr<Facetbox> owner = std::make_unique<Facetbox>();
    Facetbox& cube = *owner;
    FacetboxParameters& settings = cube.GetParameters();
    int x = 0;
    int y = 0;
};

struct World {
    const char* name;
    FacetboxParameters::Location corner;
    Vector3 front{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 ucsFront{1, 0, 0};
    Vector3 ucsUp{0, 1, 0};
    bool usesUCS = false;
};

inline void PrintTo(const World& world, std::ostream* out)
{
    *out << world.name;
}

inline constexpr World worlds[] = {
    {"TopRight", LOCATION_TOP_RIGHT},
    {"BottomRight", LOCATION_BOTTOM_RIGHT},
    {"TopLeft", LOCATION_TOP_LEFT},
    {"BottomLeft", LOCATION_BOTTOM_LEFT},
    {"ZUp", LOCATION_TOP_RIGHT, {0, -1, 0}, {0, 0, 1}},
    {"TurnedUCS", LOCATION_TOP_RIGHT, {1, 0, 0}, {0, 1, 0}, {0.6, 0, 0.8}, {0, 1, 0}, true},
    {"TiltedUCSInZUp", LOCATION_BOTTOM_LEFT, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0.6, 0.8}, true},
};

/// Runs in every corner and in every kind of world.
class CubeInWorldTest : public CubeTest, public testing::WithParamInterface<World> {
protected:
    CubeInWorldTest()
    {
        ApplicationParameters& world = host.Settings();
        world.worldFront = GetParam().front;
        world.worldUp = GetParam().up;
        world.ucsFront = GetParam().ucsFront;
        world.ucsUp = GetParam().ucsUp;
        world.useWorldFrame = !GetParam().usesUCS;
        settings.location = GetParam().corner;
        LookFrom(oblique);
        listener.heard.clear();
    }
};

} // namespace Orvanto::Testing
