/*
 * Runs a list of owned operations as one: setup, controller input and the controller mode are
 * handed to each part in the order of adding. Parts are addressed by their place in the list, and
 * a place may hold null.
 */
#include <Orvanto/camera/operations/CombinedOperation.h>

namespace Orvanto {
namespace {

void ForEach(const std::vector<std::unique_ptr<Operation>>& operations, const auto& action)
{
    // The action must not add or remove parts, since that would invalidate this loop's iterators.
    for (const auto& operation : operations) {
        if (operation) {
            action(*operation);
        }
    }
}

} // namespace

CombinedOperation::~CombinedOperation()
{
    ClearOperations();
}

void CombinedOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    Operation::InitOperation(x, y, engine);
    ForEach(operations, [&](Operation& part) { part.InitOperation(x, y, engine); });
}

void CombinedOperation::Update3DControllerInput(Vector3 translation, Vector3 rotation)
{
    Operation::Update3DControllerInput(translation, rotation);
    ForEach(operations, [&](Operation& part) { part.Update3DControllerInput(translation, rotation); });
}

void CombinedOperation::Set3DControllerOperation(bool sixAxis)
{
    ForEach(operations, [&](Operation& part) { part.Set3DControllerOperation(sixAxis); });
    Operation::Set3DControllerOperation(sixAxis);
}

// Takes ownership, so the caller must not delete the operation.
void CombinedOperation::AddOperation(Operation* operation)
{
    operations.push_back(std::unique_ptr<Operation>(operation));
}

// The list keeps ownership. The pointer is good until the part is removed or cleared, and is null
// past the end.
Operation* CombinedOperation::GetOperation(std::size_t index) const
{
    return index < operations.size() ? operations[index].get() : nullptr;
}

// Destroys the part and moves later ones down a place: after removing 0, the former 1 is found at
// 0.
void CombinedOperation::RemoveOperation(std::size_t index)
{
    if (index < operations.size()) {
        operations.erase(operations.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void CombinedOperation::ClearOperations()
{
    // A vector doesn't promise an order of destruction.
    for (auto& operation : operations) {
        // Destroys the parts from first to last, while the list still has its full size.
        operation.reset();
    }
    operations.clear();
}

} // namespace Orvanto
