/*
 * Creates an operation from its type through a table of functions, one for each class, indexed by
 * the enumerator's value.
 */
#include <Orvanto/camera/operations/Cam3DControllerOperation.h>
#include <Orvanto/camera/operations/FlyOperation.h>
#include <Orvanto/camera/operations/MoveOperations.h>
#include <Orvanto/camera/operations/TurnOperations.h>
#include <Orvanto/camera/operations/ZoomOperations.h>

#include <iterator>
#include <new>

namespace Orvanto {
namespace {

template <typename Kind>
Operation* Make()
{
    // Plain `new`, so whoever receives the pointer has to delete it.
    return new Kind;
}

/// In the order of `OperationType`.
constexpr Operation* (*makers[])() = {
    Make<PanOperation>,    Make<OrbitOperation>,           Make<LookOperation>,
    Make<FlyOperation>,    Make<DollyOperation>,           Make<ZoomOperation>,
    Make<Zoom2DOperation>, Make<HeightOperation>,          Make<SlideOperation>,
    Make<RollOperation>,   Make<Cam3DControllerOperation>,
};

} // namespace

Operation* Operation::CreateOperation(OperationType type)
{
    try {
        // The cast makes a negative value huge, so one check covers both ends: 10 is the last
        // valid index of the 11 entries.
        return static_cast<std::size_t>(type) < std::size(makers) ? makers[type]() : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace Orvanto
