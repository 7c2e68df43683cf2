#pragma once

#include <string>

#include "pictures/fossil_record_rows.hpp"

namespace twig {

// The fossil record as an SVG drawing, laid out as the picture is: each cell holds its drawing's
// lines with the exact integer end points the screen was given, cut at the cell's edges and the
// screen's, and carries its individual's genes as a title, which a browser shows on hover (the
// drawing's script adds it where the pointer comes). A drawing or a word met more than once is
// defined once and used wherever it stands, as the brood itself repeats shapes. Lit lines are dark
// on white, as in the SVG of a single picture.
std::string FossilRecordSvg(const FossilRecord& record, Cells cells);

}  // namespace twig
