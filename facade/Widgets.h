#pragma once

// All that the view manager drives, of which its own header knows only the names.

#include <Orvanto/cube/Facetbox.h>
#include <Orvanto/facade/ViewManager.h>
#include <Orvanto/interaction/Cam3DController.h>
#include <Orvanto/interaction/OrbitTool.h>
#include <Orvanto/interaction/PanTool.h>
#include <Orvanto/interaction/PivotBall.h>
#include <Orvanto/interaction/ZoomTool.h>
#include <Orvanto/navbar/NavigationBar.h>
#include <Orvanto/storyboard/Storyboard.h>
#include <Orvanto/wheel/Gyrodial.h>

#include <functional>

namespace Orvanto {

/// Every widget is optional. Calls an operation of one that is there; one that isn't answers false.
///
///     Call(facetbox, &Facetbox::IsDragActive) || Call(storyboard, &Storyboard::OnKeyUp, key)
template <typename Part, typename Operation, typename... Arguments>
auto Call(Part* part, Operation operation, Arguments... arguments)
{
    using Result = std::invoke_result_t<Operation, Part*, Arguments...>;
    return part ? std::invoke(operation, part, arguments...) : Result();
}

} // namespace Orvanto
