#pragma once

#include <optional>
#include <vector>

#include "console/platform.hpp"
#include "console/screen.hpp"
#include "platform/pick_rule.hpp"

namespace twig {

// The rule by which a click in the window or a tap on the page picks an individual, only while
// nothing is typed: at "Which one do you want" and at the choice of the parent it types the
// individual's number and RETURN; at "Do you want to see any of these alone" it answers N (a
// click, so that the individual becomes the next parent) or Y (a right click or long press, so
// that it is shown alone), then its number.
PickRule BroodPickRule();

// Whether the program asks "Do you want to see any of these alone" and nothing is typed yet.
bool AwaitsAloneAnswer(const Screen& screen);

// The keys of a pick at that question: N or Y and RETURN, then the number and RETURN.
std::vector<Key> KeysOfPickAtAloneQuestion(int individual, PickWay way);

// Whether the program is reading the number of an individual of the brood on the screen ("Which
// one do you want", or the choice of the parent) and nothing is typed on the line yet.
bool AwaitsIndividual(const Screen& screen);

// The individual whose place in the brood grid holds the screen pixel (x, y), if it is drawn: the
// foot of its stem is lit. Each place is the column of the grid centred on its individual's stem,
// since a biomorph is mirrored about its stem, the first reaching the screen's left edge and the
// last its right edge. The upper grid row has the screen's upper half below the prompt row, the
// lower its lower half.
std::optional<int> IndividualAt(const Screen& screen, int x, int y);

// A pick is typed as the individual's number and RETURN, so that recording and replaying see
// only keys.
std::vector<Key> KeysOfPick(int individual);

}  // namespace twig
