#pragma once

// A story is a list of sequences, and a sequence a list of shots. The library has no file format for them: a host saves
// and loads them through these accessors.
//
//     auto* sequence = new Sequence;
//     sequence->AddShot(new ShotSpecification(camera));
//     auto* story = new Story;
//     story->AddSequence(sequence);
//     storyboard.SetStory(story);
//
// `OwningList` tells what each operation does, and has the name and `IsEmpty`.

#include <Orvanto/storyboard/OwningList.h>
#include <Orvanto/storyboard/ShotSpecification.h>

namespace Orvanto {

class ORVANTO_API Sequence : public OwningList<ShotSpecification> {
public:
    std::size_t AddShot(ShotSpecification* shot) { return Insert(Count(), shot); }
    std::size_t InsertShot(std::size_t index, ShotSpecification* shot) { return Insert(index, shot); }
    ShotSpecification* RemoveShot(ShotSpecification* shot) { return Remove(shot); }
    bool DeleteShot(ShotSpecification* shot) { return Delete(shot); }
    void MoveShot(ShotSpecification* moved, ShotSpecification* before) { Move(moved, before); }

    ShotSpecification* FindShot(const std::wstring& shotName) const { return Find(shotName); }
    bool ContainsShot(const ShotSpecification* shot) const { return Contains(shot); }
    std::size_t GetIndexOfShot(const ShotSpecification* shot) const { return IndexOf(shot); }
    ShotSpecification* GetShot(std::size_t index) const { return At(index); }
    ShotSpecification* GetFirstShot() const { return At(0); }
    std::size_t GetShotCount() const { return Count(); }
};

class ORVANTO_API Story : public OwningList<Sequence> {
public:
    std::size_t AddSequence(Sequence* sequence) { return Insert(Count(), sequence); }
    std::size_t InsertSequence(std::size_t index, Sequence* sequence) { return Insert(index, sequence); }
    Sequence* RemoveSequence(Sequence* sequence) { return Remove(sequence); }
    bool DeleteSequence(Sequence* sequence) { return Delete(sequence); }
    void MoveSequence(Sequence* moved, Sequence* before) { Move(moved, before); }

    Sequence* FindSequence(const std::wstring& sequenceName) const { return Find(sequenceName); }
    bool ContainsSequence(const Sequence* sequence) const { return Contains(sequence); }
    std::size_t GetIndexOfSequence(const Sequence* sequence) const { return IndexOf(sequence); }
    Sequence* GetSequence(std::size_t index) const { return At(index); }
    Sequence* GetFirstSequence() const { return At(0); }
    std::size_t GetSequenceCount() const { return Count(); }
};

} // namespace Orvanto
