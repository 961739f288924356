#pragma once

// Each function draws and saves one family of images.

#include "Studio.h"

namespace Artwork {

void DrawCube(const Studio& studio);
void DrawCursors(const Studio& studio);
void DrawNavigationBar(const Studio& studio);
void DrawStoryboard(const Studio& studio);
void DrawWelcome(const Studio& studio);
void DrawWheelParts(const Studio& studio);
void DrawWheels(const Studio& studio);

} // namespace Artwork
