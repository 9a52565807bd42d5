// What a figure's parts did not match, as lines of text: the figure tells
// each as it finds it (Figure::Unmatched); these judge it from the values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/figure/core/figure.h"

namespace lessons {

// A part's value as text.
std::string Described(const PartValue& value);
// A curve or dotted curve of a plane laid out otherwise than first drawn
// (its firstShown): where it shows over fewer x values than it showed there,
// its piece below the x axis and its ends under the top included, what it
// cuts short ("cut short: ..."); else nothing.
std::optional<std::string> CutShort(const FigurePlane& plane, const PartValue& value);
// Each number a plane laid out otherwise showed on its axes at first (a
// heavy line's, a value label's) that its values no longer reach.
std::vector<std::string> NumbersLost(const PlaneSetup& setup);

// Whether the plane's first layout showed this value of an axis (any value,
// on a plane laid out as first drawn): a plane laid out otherwise numbers no
// other.
bool ShowsAtFirst(const FigurePlane& plane, bool yAxis, Num v);
// Each number the plane's axes show (as its label records tell) beyond the
// values its first layout showed.
std::vector<std::string> NumbersBeyond(const FigurePlane& plane);

}  // namespace lessons
