#pragma once

#include <optional>
#include <vector>

#include "console/platform.hpp"
#include "console/screen.hpp"
#include "platform/pick_rule.hpp"

namespace twig {

// The rule by which a click in the window or a tap on the page picks an individual: it types the
// individual's number and RETURN only while the program reads that number and nothing is typed.
PickRule BroodPickRule();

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
