#pragma once

// Each function draws and saves one family of images.

#include "Studio.h"

namespace Artwork {} // namespace Artwork
