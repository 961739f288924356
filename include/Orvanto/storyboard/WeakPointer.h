#pragma once

#include <Orvanto/Export.h>

#include <memory>

namespace Orvanto {

/// What a `WeakPointer` can point at. Copying and assigning leave each object its own identity.
class ORVANTO_API Watchable {
protected:
    Watchable() = default;
    Watchable(const Watchable&) noexcept {}
    Watchable& operator=(const Watchable&) noexcept { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~Watchable() = default;

private:
    template <typename>
    friend class WeakPointer;

    mutable std::shared_ptr<char> life; ///< Made for the first watcher.
};

/// A borrowed pointer that turns null when its object is destroyed. A story is shared by the strip, the shot editor,
/// the undo queue and the host, and any of them may outlive a part of it.
///
///     const WeakPointer<Sequence> watched = sequence;
///     TellTheHost();
///     if (watched) {
///         Play(watched);
///     }
template <typename T>
class WeakPointer {
public:
    WeakPointer() = default;

    WeakPointer(T* target) : object(target)
    {
        if (const Watchable* watchable = target) {
            if (!watchable->life) {
                watchable->life = std::make_shared<char>();
            }
            life = watchable->life;
        }
    }

    T* Get() const { return life.expired() ? nullptr : object; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

    /// Tells a pointer whose object was destroyed from one that was given null.
    bool IsGone() const { return object && life.expired(); }

private:
    T* object = nullptr;
    std::weak_ptr<char> life;
};

} // namespace Orvanto
