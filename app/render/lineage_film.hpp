#pragma once

#include <filesystem>
#include <optional>

#include "console/real_arithmetic.hpp"

namespace twig {

struct LineageFilmRequest {
  std::filesystem::path lineage;
  std::filesystem::path output;
  // Otherwise the largest at which every frame lies on the screen, below the caption.
  std::optional<Single> magnification;
  int delay_ms = 500;
  bool aspect_corrected = false;
};

// The lineage as a looping GIF: one frame per row, the chosen individual alone as the magnified
// view draws it, every frame at one magnification, its generation written at the top left in the
// program's font. Every frame is drawn before the file is written; the output is the caller's to
// check. Throws UsageError naming the line of a row that cannot be read or drawn.
void WriteLineageFilm(const LineageFilmRequest& request);

}  // namespace twig
