#pragma once

// What shows the state of a walk and of a rise, whether a tool, the wheel or the storyboard's recorder drives it.

#include "interaction/OverlayPass.h"

namespace Orvanto {

/// The marker from which a walk is steered. It lies low in the view, which leaves most of the room for going forward.
constexpr Vector2 WalkMarkerPosition(const Viewport& viewport)
{
    constexpr double shareOfHeight = 0.2;
    return {viewport.Center().x, viewport.height * shareOfHeight};
}

/// Covers the dead zone, in which the walk stands still.
inline Box2 WalkMarkerBounds(const Viewport& viewport, const CameraOperations& engine)
{
    return {WalkMarkerPosition(viewport), Vector2(engine.GetApplicationParameters().flyDeadZoneRadius)};
}

/// The upright slider of a rise. Its ratios are those of `HeightOperation::GetHeightRatio`.
struct HeightSlider {
    static constexpr double halfway = 0.5;

    void DrawTrack(const OverlayPass& pass) const
    {
        constexpr Vector2 halfSize(64);
        pass.DrawImage(ID_TEX_GDheight, {center, halfSize * scale});
    }

    /// One where the rise began, and one where it is.
    void DrawHandles(const OverlayPass& pass, double startRatio, double ratio) const
    {
        constexpr Vector2 halfSize(16);
        constexpr double travel = 86;
        const auto handleAt = [&](double height) {
            return Box2(center + Vector2(0, scale * travel * (height - halfway)), halfSize * scale);
        };
        pass.DrawImage(ID_TEX_GDheighthandleI, handleAt(startRatio));
        pass.DrawImage(ID_TEX_GDheighthandleA, handleAt(ratio));
    }

    Vector2 center;
    double scale = 1;
};

} // namespace Orvanto
