#include "camera/shots/ShotGeometry.h"

namespace Orvanto {

ViewFrame ProperFrame(const CameraParameters& camera, const CameraParameters& standIn)
{
    for (const Vector3& view : {ViewVector(camera), ViewVector(standIn)}) {
        // No view runs along both fixed axes, so one of them serves any view that has a direction.
        for (const Vector3& up : {camera.up, standIn.up, ViewVector(standIn), Vector3(0, 1, 0), Vector3(1, 0, 0)}) {
            if (const ViewFrame frame(camera.eye, view, up); frame.IsProper()) {
                return frame;
            }
        }
    }
    // Neither camera looks anywhere.
    return {camera.eye, {0, 0, -1}, {0, 1, 0}};
}

} // namespace Orvanto
