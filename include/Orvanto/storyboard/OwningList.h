#pragma once

#include <Orvanto/storyboard/WeakPointer.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Orvanto {

/// A named list that owns its named elements: what a story is to its sequences and a sequence to its shots. It takes
/// any pointer, null included.
template <typename Element>
class OwningList : public Watchable {
public:
    /// The index of an element that is not in the list.
    static constexpr std::size_t absent = static_cast<std::size_t>(-1);

    OwningList(const OwningList&) = delete;
    OwningList& operator=(const OwningList&) = delete;

    const std::wstring& GetName() const { return name; }
    void SetName(const std::wstring& newName) { name = newName; }

    bool IsEmpty() const { return elements.empty(); }
    std::size_t Count() const { return elements.size(); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

    /// Null past the end.
    Element* At(std::size_t index) const { return index < Count() ? elements[index] : nullptr; }

    std::size_t IndexOf(const Element* element) const
    {
        const auto place = std::find(begin(), end(), element);
        return place == end() ? absent : static_cast<std::size_t>(place - begin());
    }

    bool Contains(const Element* element) const { return IndexOf(element) != absent; }

    /// Null for the last element, and for one that is not in the list.
    Element* After(const Element* element) const
    {
        const std::size_t index = IndexOf(element);
        return index == absent ? nullptr : At(index + 1);
    }

    /// The first element with exactly this name, or null.
    Element* Find(const std::wstring& wanted) const
    {
        const auto place =
            std::find_if(begin(), end(), [&](const Element* each) { return each && each->GetName() == wanted; });
        return place == end() ? nullptr : *place;
    }

    /// Takes the element over and returns where it now stands. An index past the end appends.
    std::size_t Insert(std::size_t index, Element* element)
    {
        const std::size_t place = index < Count() ? index : Count();
        elements.insert(begin() + static_cast<std::ptrdiff_t>(place), element);
        return place;
    }

    /// Hands the element to the caller. Null when it is not in the list.
    Element* Remove(Element* element)
    {
        const auto place = std::find(begin(), end(), element);
        if (place == end()) {
            return nullptr;
        }
        elements.erase(place);
        return element;
    }

    bool Delete(Element* element) { return std::unique_ptr<Element>(Remove(element)) != nullptr; }

    /// Puts `moved` just before `before`, or last for a null, and takes it over if it is new. It stays where it is when
    /// `before` is not another element of the list.
    void Move(Element* moved, Element* before)
    {
        const std::size_t from = IndexOf(moved);
        Remove(moved);
        const std::size_t to = before ? IndexOf(before) : Count();
        Insert(to == absent ? from : to, moved);
    }

protected:
    OwningList() = default;

    ~OwningList()
    {
        for (const Element* element : elements) {
            delete element;
        }
    }

private:
    std::vector<Element*> elements;
    std::wstring name;
};

} // namespace Orvanto
