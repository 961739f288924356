#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Orvanto {

/// The borrowed observers of one object, told in the order of their addresses.
///
///     observers.Notify(&RewindHistoryObserver::OnElementRemoved, index);
///
/// While it is told, an observer may add or remove any observer, itself included, and may cause further
/// notifications. One that has been removed is not told again, so it may be deleted at once.
template <typename Observer>
class ObserverSet {
public:
    /// False for null. Adding an observer a second time changes nothing.
    bool Add(Observer* observer)
    {
        if (!observer) {
            return false;
        }
        const auto place = std::lower_bound(observers.begin(), observers.end(), observer, std::less<>());
        if (place == observers.end() || *place != observer) {
            observers.insert(place, observer);
        }
        return true;
    }

    /// False when the observer was not in the set.
    bool Remove(Observer* observer) { return std::erase(observers, observer) > 0; }

    /// Calls a member function of each observer, or any function that takes an `Observer&` first. Allocates nothing.
    /// The arguments are not copied: pass nothing that an observer could change or destroy.
    template <typename Notification, typename... Arguments>
    void Notify(Notification&& notification, Arguments&&... arguments) const
    {
        NotifyUntilHandled([&](Observer& observer) {
            std::invoke(notification, observer, arguments...);
            return false;
        });
    }

    /// The same for a notification that may answer true, which ends the round. False when none did.
    template <typename Notification, typename... Arguments>
    bool NotifyUntilHandled(Notification&& notification, Arguments&&... arguments) const
    {
        // An address still marks the place reached when the set has changed under it, which no iterator would.
        for (auto next = observers.begin(); next != observers.end();) {
            Observer* const observer = *next;
            if (std::invoke(notification, *observer, arguments...)) {
                return true;
            }
            next = std::upper_bound(observers.begin(), observers.end(), observer, std::less<>());
        }
        return false;
    }

private:
    std::vector<Observer*> observers;
};

} // namespace Orvanto
