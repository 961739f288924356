#pragma once

#include <Orvanto/storyboard/Story.h>

#include <memory>

namespace Viewer {

/// A few shots around and through the pavilion, so that the storyboard has something to play.
std::unique_ptr<Orvanto::Story> MakeSampleStory();

} // namespace Viewer
