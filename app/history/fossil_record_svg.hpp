#pragma once

#include <string>

#include "app/history/session_history.hpp"

namespace twig {

// The fossil record as an SVG drawing, laid out as the picture is: each cell holds the brood's
// lines with the exact integer end points the screen was given, cut at the cell's edges, and
// carries its individual's genes as a title, which a browser shows on hover. Lit lines are dark on
// white, as in the SVG of a single picture.
std::string FossilRecordSvg(const SessionHistory& history);

}  // namespace twig
