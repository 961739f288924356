#pragma once

// Everything that a host can use, from the bottom up.

#include <Orvanto/platform/Platform.h>

#include <Orvanto/camera/ApplicationParameters.h>
#include <Orvanto/camera/Box.h>
#include <Orvanto/camera/Cam3DControllerParameters.h>
#include <Orvanto/camera/CameraOperations.h>
#include <Orvanto/camera/CameraParameters.h>
#include <Orvanto/camera/ChangingInTime.h>
#include <Orvanto/camera/Debug.h>
#include <Orvanto/camera/Identifiers.h>
#include <Orvanto/camera/Math.h>
#include <Orvanto/camera/Operation.h>
#include <Orvanto/camera/Plane3D.h>
#include <Orvanto/camera/Quaternion.h>
#include <Orvanto/camera/Shot.h>
#include <Orvanto/camera/ShotParameters.h>
#include <Orvanto/camera/Timer.h>
#include <Orvanto/camera/Vector.h>
#include <Orvanto/camera/operations/Cam3DControllerOperation.h>
#include <Orvanto/camera/operations/CombinedOperation.h>
#include <Orvanto/camera/operations/FlyOperation.h>
#include <Orvanto/camera/operations/MoveOperations.h>
#include <Orvanto/camera/operations/TurnOperations.h>
#include <Orvanto/camera/operations/ZoomOperations.h>
#include <Orvanto/camera/shots/AlignShots.h>
#include <Orvanto/camera/shots/CenterShots.h>
#include <Orvanto/camera/shots/MovingShots.h>
#include <Orvanto/camera/shots/RotatingShots.h>
#include <Orvanto/camera/shots/TransitionShots.h>

#include <Orvanto/resources/CursorHotspots.h>
#include <Orvanto/resources/ResourceIdentifiers.h>
#include <Orvanto/resources/ResourceProvider.h>

#include <Orvanto/interaction/Cam3DController.h>
#include <Orvanto/interaction/CenterTool.h>
#include <Orvanto/interaction/Gesture.h>
#include <Orvanto/interaction/Icons.h>
#include <Orvanto/interaction/LookAtTool.h>
#include <Orvanto/interaction/LookTool.h>
#include <Orvanto/interaction/ObserverSet.h>
#include <Orvanto/interaction/OrbitTool.h>
#include <Orvanto/interaction/PanTool.h>
#include <Orvanto/interaction/PivotBall.h>
#include <Orvanto/interaction/RectZoomTool.h>
#include <Orvanto/interaction/Renderer.h>
#include <Orvanto/interaction/RendererHandles.h>
#include <Orvanto/interaction/RewindHistory.h>
#include <Orvanto/interaction/Tool.h>
#include <Orvanto/interaction/Uncopied.h>
#include <Orvanto/interaction/WalkTool.h>
#include <Orvanto/interaction/ZoomTool.h>

#include <Orvanto/wheel/Gyrodial.h>
#include <Orvanto/wheel/GyrodialParameters.h>
#include <Orvanto/wheel/TrackMenu.h>

#include <Orvanto/cube/Facetbox.h>
#include <Orvanto/cube/FacetboxParameters.h>

#include <Orvanto/storyboard/OwningList.h>
#include <Orvanto/storyboard/ShotEditor.h>
#include <Orvanto/storyboard/ShotSpecification.h>
#include <Orvanto/storyboard/Story.h>
#include <Orvanto/storyboard/Storyboard.h>
#include <Orvanto/storyboard/StoryboardCommands.h>
#include <Orvanto/storyboard/UndoQueue.h>
#include <Orvanto/storyboard/WeakPointer.h>

#include <Orvanto/navbar/NavigationBar.h>
#include <Orvanto/navbar/Toolbar.h>
#include <Orvanto/navbar/ToolbarItem.h>

#include <Orvanto/facade/ViewManager.h>
