// What a figure's parts did not match, as lines of text, judged from what
// the figure records: the tests audit each plane as it ends (FigureAudit);
// the lessons never ask.
#pragma once

#include <functional>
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

// Each number the plane's axes show (as its label records tell) beyond the
// values its first layout showed.
std::vector<std::string> NumbersBeyond(const FigurePlane& plane);

// What did not match on the figure's plane as it stands: the numbers its
// set-up's layout lost, the parts drawn on a plane that declared others and
// what it cuts short, the parts declared and not drawn (yet), the numbers
// shown beyond its first layout; each as a line of text.
std::vector<std::string> Unmatched(const Figure& figure);

// What did not match on each plane of a figure as it ends (Watch, handed to
// Figure::WatchEnds), and on the one standing (Told).
class FigureAudit {
 public:
  std::function<void(const Figure&)> Watch();
  std::vector<std::string> Told(const Figure& now) const;

 private:
  std::vector<std::string> told_;
};

}  // namespace lessons
