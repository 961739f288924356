#pragma once

#include <Orvanto/camera/Operation.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace Orvanto {

/// An operation made of others, which it owns. They start with it and share its six-axis input, but not its cursor or
/// keys; the subclass decides when each is stepped.
class ORVANTO_API CombinedOperation : public Operation {
public:
    CombinedOperation(const CombinedOperation&) = delete;
    CombinedOperation& operator=(const CombinedOperation&) = delete;
    ~CombinedOperation() override;

    void InitOperation(int x, int y, const CameraOperations* engine) override;
    void Update3DControllerInput(Vector3 translation, Vector3 rotation) override;
    void Set3DControllerOperation(bool sixAxis) override;

    /// Takes over `operation`. A null one takes up a place too.
    void AddOperation(Operation* operation);

    /// Null beyond the last place.
    Operation* GetOperation(std::size_t index) const;
    std::size_t GetOperationCount() const { return operations.size(); }

    /// Deletes the operation at `index`, if there is such a place. The later ones move up.
    void RemoveOperation(std::size_t index);

    /// Deletes them all, first to last.
    void ClearOperations();

protected:
    CombinedOperation() = default;

private:
    std::vector<std::unique_ptr<Operation>> operations;
};

} // namespace Orvanto
