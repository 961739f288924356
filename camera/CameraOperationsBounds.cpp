// The four sets of bounds: global, UCS, selection, and the working ones taken from those.

#include <Orvanto/camera/CameraOperations.h>

#include "camera/EngineCalls.h"

namespace Orvanto {

// Stores the bounds in the application parameters, and falls back on the global ones where a
// radius is not above zero or a box is empty. RadiusOrGlobal and BoxOrGlobal do this for the
// setters, and have the global bounds recalculated before they read them. RecalculateSceneBounds
// chooses among selection, global and UCS bounds and passes its choice to the scene setters. The
// sphere and the box of a set share one centre, so the setter called last decides it.
double CameraOperations::RadiusOrGlobal(double radius)
{
    if (radius > 0) {
        return radius;
    }
    RecalculateGlobalBounds();
    return GetApplicationParameters().globalBoundRadius;
}

Box3 CameraOperations::BoxOrGlobal(const Box3& box)
{
    if (!box.IsEmpty()) {
        return box;
    }
    RecalculateGlobalBounds();
    return GetApplicationParameters().globalBoundBox;
}

void CameraOperations::SetSceneBoundingSphere(double radius, Vector3 centre)
{
    ApplicationParameters& settings = GetApplicationParameters();
    settings.sceneBoundRadius = RadiusOrGlobal(radius);
    // Stored as given, even when the radius beside it came from the global bounds.
    settings.sceneBoundCentre = centre;
}

void CameraOperations::SetSceneBoundingBox(Box3 box, Vector3 centre)
{
    ApplicationParameters& settings = GetApplicationParameters();
    settings.sceneBoundBox = BoxOrGlobal(box);
    settings.sceneBoundCentre = centre;
}

void CameraOperations::ResetSceneBoundingSphere()
{
    ApplicationParameters& settings = GetApplicationParameters();
    // The centre must come from the same set as the radius. With a UCS radius of 0, RadiusOrGlobal
    // first refreshes the global bounds, and globalBoundCentre is read only after that.
    const bool hasUCSSphere = settings.ucsBoundRadius > 0;
    settings.sceneBoundRadius = RadiusOrGlobal(settings.ucsBoundRadius);
    settings.sceneBoundCentre = hasUCSSphere ? settings.ucsBoundCentre : settings.globalBoundCentre;
}

void CameraOperations::ResetSceneBoundingBox()
{
    ApplicationParameters& settings = GetApplicationParameters();
    const bool hasUCSBox = !settings.ucsBoundBox.IsEmpty();
    settings.sceneBoundBox = BoxOrGlobal(settings.ucsBoundBox);
    settings.sceneBoundCentre = hasUCSBox ? settings.ucsBoundCentre : settings.globalBoundCentre;
}

void CameraOperations::SetUCSBoundingSphere(double radius, Vector3 centre)
{
    ApplicationParameters& settings = GetApplicationParameters();
    settings.ucsBoundRadius = RadiusOrGlobal(radius);
    settings.ucsBoundCentre = centre;
}

void CameraOperations::SetUCSBoundingBox(Box3 box, Vector3 centre)
{
    ApplicationParameters& settings = GetApplicationParameters();
    settings.ucsBoundBox = BoxOrGlobal(box);
    settings.ucsBoundCentre = centre;
}

void CameraOperations::ResetUCSBoundingSphere()
{
    RecalculateGlobalBounds();
    ApplicationParameters& settings = GetApplicationParameters();
    settings.ucsBoundRadius = settings.globalBoundRadius;
    settings.ucsBoundCentre = settings.globalBoundCentre;
}

void CameraOperations::ResetUCSBoundingBox()
{
    RecalculateGlobalBounds();
    ApplicationParameters& settings = GetApplicationParameters();
    settings.ucsBoundBox = settings.globalBoundBox;
    settings.ucsBoundCentre = settings.globalBoundCentre;
}

void CameraOperations::SetGeometrySelection(double radius, Vector3 centre)
{
    geometrySelected = true;
    ApplicationParameters& settings = GetApplicationParameters();
    settings.selectionBoundRadius = RadiusOrGlobal(radius);
    settings.selectionBoundCentre = centre;

    if (settings.toolSelectionSensitivity) {
        // Starts from the host's camera, so that only the pivot changes. Selecting by box has no
        // such step.
        CameraParameters centred = HostCamera(*this);
        centred.pivot = centre;
        ApplyIfFinite(*this, centred);
    }
}

void CameraOperations::SetBoundingBoxSelection(Box3 box, Vector3 centre)
{
    geometrySelected = true;
    ApplicationParameters& settings = GetApplicationParameters();
    settings.selectionBoundBox = BoxOrGlobal(box);
    // The box may be the global one, which has a centre of its own, so it is moved to the
    // selection's.
    settings.selectionBoundBox.SetCenter(centre);
    settings.selectionBoundCentre = centre;
}

void CameraOperations::ResetGeometrySelection()
{
    geometrySelected = false;
    ApplicationParameters& settings = GetApplicationParameters();
    // Clears only the shape in use. RadiusOrGlobal takes a radius of 0 as none and would answer
    // with the global one.
    if (settings.globalBoundGeometry == ApplicationParameters::BOUND_GEOMETRY_SPHERE) {
        settings.selectionBoundRadius = 0;
        settings.selectionBoundCentre = {};
    } else {
        settings.selectionBoundBox.SetCenter({});
        settings.selectionBoundBox.SetExtent({});
    }
}

void CameraOperations::RecalculateSceneBounds()
{
    const ApplicationParameters& settings = GetApplicationParameters();
    // Under the lock the working bounds stay as they are, whatever has been selected since.
    if (settings.lockToSelection) {
        return;
    }
    const auto workWith = [this](double radius, const Box3& box, const Vector3& centre) {
        SetSceneBoundingSphere(radius, centre);
        SetSceneBoundingBox(box, centre);
    };

    // Comes before the question below, so that a selection the host changes during this call
    // already counts.
    RecalculateSelectionBounds();
    if (IsGeometrySelected()) {
        workWith(settings.selectionBoundRadius, settings.selectionBoundBox, settings.selectionBoundCentre);
    } else if (settings.useWorldFrame) {
        RecalculateGlobalBounds();
        workWith(settings.globalBoundRadius, settings.globalBoundBox, settings.globalBoundCentre);
    } else {
        // Nothing refreshes the UCS bounds here: they are used as last stored, and the setters
        // replace a radius of 0 or an empty box.
        workWith(settings.ucsBoundRadius, settings.ucsBoundBox, settings.ucsBoundCentre);
    }
}

} // namespace Orvanto
