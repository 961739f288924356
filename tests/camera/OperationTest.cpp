/*
 * Checks what the operations have in common: how they are made, how they measure cursor and
 * six-axis input, who owns the parts of a combined one, and how they bear bad input. The first
 * tests feed a bare Probe that leaves the camera alone. The later ones run the real kinds in each
 * world and projection, either stepped by hand on a copy of the camera or driven through the
 * engine.
 */
#include "OperationFixture.h"
#include "support/Allocations.h"

#include <Orvanto/camera/operations/CombinedOperation.h>

#include <climits>
#include <functional>
#include <vector>

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;

// Relies on the types being numbered from 0 without a gap and on this one being the last. The
// loops below use what CreateOperation returns for each number without a null check.
constexpr int typeCount = OPERATION_TYPE_CAM3D_CONTROLLER + 1;

/// Shows what it was fed, and signs a list when it is deleted.
class Probe : public CombinedOperation {
public:
    // The list is borrowed and written to on deletion, so it has to outlive the probe. Without
    // one, the probe goes silently.
    explicit Probe(std::vector<int>* deleted = nullptr, int name = 0) : deleted(deleted), name(name) {}

    ~Probe() override
    {
        if (deleted) {
            deleted->push_back(name);
        }
    }

    void PerformOperation(double, CameraParameters&) override {}

    using Operation::FrameDrag;
    using Operation::GetUpDirection;
    using Operation::LatestTranslation;
    using Operation::TotalDrag;
    using Operation::TotalPixels;
    using Operation::translation3D;

private:
    std::vector<int>* deleted;
    int name;
};

TEST(OperationTest, OnlySingleTypesAreMade)
{
    // These numbers lie outside the single types, and the answer to them is null, not a default
    // operation.
    for (const int type : {-1, 11, 12, INT_MIN}) {
        EXPECT_EQ(Operation::CreateOperation(static_cast<OperationType>(type)), nullptr) << type;
    }
}

TEST(OperationTest, DragsAreMeasuredInViewports)
{
    TestEngine engine;
    Probe probe;
    probe.InitOperation(120, 45, &engine);
    // The expected halves are 512 of 1024 pixels across and 384 of 768 up, measured from the press
    // and not from the corner of the viewport.
    probe.UpdateCursor(120 + 512, 45 - 384);
    EXPECT_EQ(probe.FrameDrag(), Vector2(0.5, -0.5));

    // Closes the frame: the next frame's drag starts here, while the total still counts from the
    // press.
    probe.UpdatePreviousCursor();
    EXPECT_EQ(probe.FrameDrag(), Vector2());
    EXPECT_EQ(probe.TotalDrag(), Vector2(0.5, -0.5));

    // The size is read when the drag is asked for, and an empty width gives 0 across instead of a
    // division by zero. The height still counts.
    engine.Settings().viewportWidth = 0;
    EXPECT_EQ(probe.TotalDrag(), Vector2(0, -0.5));
}

TEST(OperationTest, LatestSixAxisInputSteersAndAllAreSummed)
{
    Probe probe;
    probe.Update3DControllerInput({1, 0, 0}, {});
    // One bad component voids the whole input. The latest translation drops to zero instead of
    // staying at the first input, and the two good components are left out of the sum.
    probe.Update3DControllerInput({NAN, 1, 1}, {});
    EXPECT_EQ(probe.LatestTranslation(), Vector3());

    probe.Update3DControllerInput({0, 2, 0}, {});
    EXPECT_EQ(probe.LatestTranslation(), Vector3(0, 2, 0));
    EXPECT_EQ(probe.translation3D, Vector3(1, 2, 0));
}

TEST(OperationTest, EveryKindRunsWithoutAnEngine)
{
    EXPECT_EQ(Probe().GetUpDirection(), Vector3(0, 1, 0));
    for (int type = 0; type < typeCount; ++type) {
        const std::unique_ptr<Operation> operation(Operation::CreateOperation(static_cast<OperationType>(type)));
        CameraParameters camera = StandardCamera();
        // Without an engine there are no settings or viewport to read, so each kind has to fall
        // back on values of its own.
        operation->InitOperation(0, 0, nullptr);
        operation->UpdateCursor(100, 100);
        operation->PerformOperation(1, camera);
        EXPECT_TRUE(IsFiniteCamera(camera)) << type;
    }
}

TEST(CombinedOperationTest, PartsShareTheStartAndSixAxisInputButNotTheCursor)
{
    Probe whole;
    auto* part = new Probe;
    whole.AddOperation(nullptr);
    whole.AddOperation(part);

    // The part has to be added before this call, which hands it the start at (10, 20). That start
    // shows below, where a cursor at (11, 22) counts as (1, 2).
    whole.InitOperation(10, 20, nullptr);
    whole.Set3DControllerOperation(true);
    whole.Update3DControllerInput({1, 2, 3}, {});
    whole.UpdateCursor(99, 99);
    EXPECT_TRUE(whole.Is3DControllerOperation() && part->Is3DControllerOperation());
    EXPECT_EQ(part->LatestTranslation(), Vector3(1, 2, 3));
    EXPECT_EQ(part->TotalPixels(), Vector2());

    part->UpdateCursor(11, 22);
    EXPECT_EQ(part->TotalPixels(), Vector2(1, 2));
}

TEST(CombinedOperationTest, OwnsItsParts)
{
    std::vector<int> deleted;
    {
        Probe whole;
        whole.AddOperation(nullptr);
        for (const int name : {1, 2, 3}) {
            whole.AddOperation(new Probe(&deleted, name));
        }
        // Index 3 holds the probe named 3. Once index 2 is removed it moves down by one, so an
        // index does not stay with its part.
        const Operation* last = whole.GetOperation(3);
        // Past the end, so nothing is removed or deleted.
        whole.RemoveOperation(4);
        whole.RemoveOperation(2);
        EXPECT_EQ(whole.GetOperationCount(), 3U);
        EXPECT_EQ(whole.GetOperation(2), last);
        EXPECT_EQ(whole.GetOperation(3), nullptr);
        EXPECT_THAT(deleted, ElementsAre(2));
    }
    // Leaving the block deleted the whole, and with it the parts that were left, in the order in
    // which they were added.
    EXPECT_THAT(deleted, ElementsAre(2, 1, 3));
}

OPERATION_SUITE(EveryOperationTest);

// Steps the operations by hand: behind the engine, which drops a camera that is not finite, a fault would not show.
TEST_P(EveryOperationTest, KeepsTheCameraSoundInEveryDegenerateCase)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ordinary", [] {}},
        {"empty viewport", [&] { settings.viewportWidth = settings.viewportHeight = 0; }},
        {"negative viewport", [&] { settings.viewportWidth = settings.viewportHeight = -1; }},
        {"one pixel", [&] { settings.viewportWidth = settings.viewportHeight = 1; }},
        {"eye on target", [&] { camera.target = camera.eye; }},
        {"eye on pivot", [&] { camera.pivot = camera.eye; }},
        {"view along its up",
         [&] {
             Aim({0, 10, 0}, {}, {0, 1, 0});
         }},
        {"no world frame", [&] { settings.worldUp = settings.worldFront = {}; }},
        {"no room", [&] { settings.zoomBackDistance = settings.flyRampUpRadius = settings.zoomMinLimit = 0; }},
    };
    // Taken before any case runs, since the cases change the fixture's settings and camera in
    // place.
    const ApplicationParameters soundSettings = settings;
    const CameraParameters soundCamera = camera;

    for (const auto& [name, spoil] : cases) {
        for (int variant = 0; variant < 4 * typeCount; ++variant) {
            // Four variants for each type, whose low bits pick the settings: variant 6 is type 1
            // with snapping off, level motion on and mode 2.
            const auto type = static_cast<OperationType>(variant / 4);
            settings = soundSettings;
            camera = soundCamera;
            settings.doSnapOrbit = (variant & 1) != 0;
            settings.preserveOrbitUpDirection = settings.flyPlanarMotion = (variant & 2) != 0;
            settings.cam3DControllerMode = static_cast<Cam3DControllerParameters::NavigationMode>(variant % 4);
            // Comes after the reset, which would undo it, and before the frame, which shows the
            // spoiled camera to the engine.
            spoil();
            engine.Frame();

            const std::unique_ptr<Operation> operation(Operation::CreateOperation(type));
            CameraParameters stepped = camera;
            // The cursor jumps from one end of the int range to the other. INT_MIN less INT_MAX
            // does not fit an int, so the drag has to be taken in a wider type.
            operation->InitOperation(variant % 2 == 0 ? INT_MAX : 0, INT_MIN, &engine);
            for (const int position : {INT_MIN, 0, 40, INT_MAX, -1000000}) {
                operation->UpdateCursor(position, position / 2);
                operation->Update3DControllerInput({0.1, 0.2, -3}, {0.1, 0.2, 0.3});
                operation->PerformOperation(frameSeconds, stepped);
                operation->UpdatePreviousCursor();
                // The same camera goes on to the next position, so the test stops at the first
                // fault instead of reporting what follows from it.
                ASSERT_TRUE(IsFiniteCamera(stepped) && stepped.up.Length() > 0.5 && stepped.orthoWidth > 0)
                    << name << ", type " << type << ", variant " << variant % 4 << ", at " << position;
            }
        }
    }
}

TEST_P(EveryOperationTest, RecoversFromAStepThatCouldNotBeComputed)
{
    settings.doSnapOrbit = true;
    for (const auto type : {OPERATION_TYPE_ORBIT, OPERATION_TYPE_LOOK, OPERATION_TYPE_HEIGHT}) {
        Begin(type);
        // Makes the step itself NaN. An operation that kept such a value in its running state
        // would spoil the later steps too, and the engine would drop them all.
        settings.orbitMultiplier = settings.lookMultiplier = settings.heightMultiplier = NAN;
        DragTo(0, 10);

        // Taken after the bad frame, so the change found below can only come from the good one.
        const CameraParameters before = camera;
        settings.orbitMultiplier = settings.lookMultiplier = settings.heightMultiplier = 2;
        DragTo(0, 60);
        EXPECT_THAT(camera, testing::Not(IsSameView(before))) << type;
    }
}

TEST_P(EveryOperationTest, StepsWithoutAllocating)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    settings.doSnapOrbit = true;
    for (int type = 0; type < typeCount; ++type) {
        // Runs the first frame outside the count, so what an operation allocates when it begins is
        // allowed. The count covers the whole engine frame of the drag.
        Begin(static_cast<OperationType>(type));
        EXPECT_EQ(CountAllocations([&] { DragTo(60, 60); }), 0) << type;
    }
}

} // namespace
} // namespace Orvanto::Testing
