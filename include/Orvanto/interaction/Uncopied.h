#pragma once

#include <memory>

namespace Orvanto {

/// A member that belongs to one object alone, such as a running drag. It lets the object keep its ordinary copying:
/// a copy starts with a fresh `T`, and so does an object that is assigned to.
template <typename T>
class Uncopied {
public:
    Uncopied() = default;
    Uncopied(const Uncopied&) {}

    Uncopied& operator=(const Uncopied& other)
    {
        if (this != &other) {
            std::destroy_at(&value);
            std::construct_at(&value);
        }
        return *this;
    }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};

} // namespace Orvanto
