#pragma once

#include <vector>

#include "bench/screen_bitmap.hpp"
#include "console/console.hpp"

namespace twig::bench {

// The textbook integer Bresenham loop: one error term, one pixel written at a time, with the
// screen's clipping and its quarter-pixel rule, so that it sets exactly the pixels DrawLine sets.
void DrawBresenham(Bitmap& bitmap, const std::vector<DrawnLine>& lines);

}  // namespace twig::bench
