#pragma once

#include <Orvanto/storyboard/Storyboard.h>

namespace Orvanto {

using RowType = Storyboard::DisplayElement::Type;

constexpr RowType sequenceRow = Storyboard::DisplayElement::ELEMENT_TYPE_SEQUENCE;
constexpr RowType shotRow = Storyboard::DisplayElement::ELEMENT_TYPE_SHOT;
constexpr RowType bothRows[] = {sequenceRow, shotRow};

/// So many sequences show in a stack at either end of their row. The others lie exactly under the last of them.
constexpr int deepestStack = 5;

} // namespace Orvanto
