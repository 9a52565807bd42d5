// The rules a label's place may break, and how each label of a figure
// stands: clear, on a halo, or breaking some of them (drawn so, or left out).
//
// The rules, every one of which rules a place out where another is clear:
// - kCrossed: something of the figure crosses its text, now or at a later
//   step of the screen (the figure carries what is still to come), or for
//   an axis's number passes within kCurveWhite of its ink;
// - kOverDrawn: its ground (its cells and a margin, as the pixels it
//   paints) covers more than the edge of a line already drawn (an edge of
//   the plane included, and for an axis letter the heavy grid lines; not
//   the axes, which grounds stop short of);
// - kOverLabel: its ground meets another label's ground (for a number of
//   its own axis's band or the "0": its cells meet that one's cells);
// - kCrowded: it stands beside another label in one row nearer than a
//   space, and would read as one text with it (an axis's number within 0.6
//   of the smaller height, ink to ink, of another in one row, `InOneRow`;
//   the "0" beside an axis's number nearer than a character's width);
// - kOverText: its ground meets a text or table cell written beside the
//   figure;
// - kOutsideArea: it reaches out of the area its screen's wipe cleared;
// - kInPromptBand: it reaches into the band where the prompts are written
//   and wiped (the figure's `prompts`);
// - kAcrossNotEmpty: an axis number on the other side of its axis than its
//   own place where the figure does not leave that side empty: a point, a
//   dot or a curve beside it (there it would read as the point's label, or
//   stand between a curve's branches); on a halo, a curve passing across
//   it, and nothing else, does not count;
// - kPastMark: an axis number out along its tick line past a dot, a point,
//   a letter, a curve or a line (it would read as theirs): only into empty
//   grid, or past a point on its tick line (at its value) and what runs
//   through that point;
// - kNearEdge: an axis number or the "0" with its ink within 2 units of an
//   edge line of the plane (a minus lost on the line, a 1 read as a 7);
// - kNearerOther: a figure's label (of a curve, an arrow or a point)
//   stands nearer to another part of its own part's kind than to its own;
// - kHaloOverMark: a label on a halo comes near a mark a pupil must see
//   whole: a curve's vertex, an end of a curve or line, a dot or point, an
//   arrow (its shaft or head), a crossing of two curves or lines, an edge
//   or corner of the plane;
// - kAlongText: on a halo, a line or curve runs along its text (within 30
//   degrees of level) through the middle third of its height, where it reads
//   as a minus or hides one; or one of the figure's crosses its minus at any
//   slope, where the minus is lost; or a straight line within 30 degrees of
//   upright (a grid column, a line on an x number's tick line) runs through
//   its ink or within kMarkWhite of it, where it reads as a stroke of it
//   ("-|2", a 1 on its own grid line). A halo is for what crosses a number
//   aslant (a curve's branch passing across): a place on a halo is judged by
//   every rule but kCrossed and kOverDrawn, and by kHaloOverMark and
//   kAlongText besides;
// - kNearMark: a number (an axis's, the "0", a value a lesson marks) keeps
//   kMarkWhite (3) units of white between its ink and every dot, ring,
//   point, arrowhead and end of a line or curve of its figure, drawn before
//   it or after;
// - kLineIntoMinus: a number with a minus where a line (of the figure or
//   the grid) runs in line with the minus to within half the number's
//   height of it (a ground wipes what was drawn before under it, and a
//   number's ground reaches that far before its minus): the minus would
//   read as the line's end;
// - kAwayFromOwn: a value a figure's label gives its own part (a rise's or
//   run's length) with its ink further than a third of its height (for a
//   small one, kBesideOwn) from that part: away from what it measures it
//   reads as the value of whatever it stands nearer to.
//
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "framework/basic.h"

namespace lessons {

enum class Rule : std::uint8_t {
  kCrossed,
  kOverDrawn,
  kOverLabel,
  kCrowded,
  kOverText,
  kOutsideArea,
  kInPromptBand,
  kAcrossNotEmpty,
  kPastMark,
  kNearEdge,
  kNearerOther,
  kHaloOverMark,
  kAlongText,
  kNearMark,
  kLineIntoMinus,
  kAwayFromOwn,
};
inline constexpr int kRuleCount = 16;
// The rule's name as the header gives it ("kCrossed").
const char* RuleName(Rule r);

// The rules a place breaks.
class Rules {
 public:
  Rules() = default;
  Rules(std::initializer_list<Rule> rules) {
    for (Rule r : rules) Add(r);
  }
  void Add(Rule r) { bits_ |= Bit(r); }
  bool Has(Rule r) const { return bits_ & Bit(r); }
  bool Any() const { return bits_ != 0; }
  int Count() const { return __builtin_popcount(bits_); }
  bool operator==(const Rules&) const = default;
  // Their names, joined by ", " ("none" for no rule).
  std::string Names() const;

 private:
  static unsigned Bit(Rule r) { return 1u << static_cast<unsigned>(r); }
  unsigned bits_ = 0;
};

enum class LabelKind {
  kXNumber,  // a number of the x axis, its cells at its tick
  kYNumber,  // a number of the y axis
  kOrigin,   // the origin's "0", its cells beside the origin
  kLetter,   // a letter of an axis, at one of the places its query lists
  kFigure,   // the label of a curve, an arrow or a point, or a text by the figure
};

// How a label of the figure stands.
enum class Standing {
  kClear,     // drawn at a place that breaks no rule
  kOnHalo,    // an axis number drawn on a halo, breaking no rule a halo keeps
  kBreaking,  // drawn at its own place breaking rules, there being no place that keeps them
  kLeftOut,   // not drawn: no place was clear
};

struct LabelRecord {
  LabelKind kind = LabelKind::kFigure;
  InkBox cells;   // where it stands (or would have stood)
  InkBox ground;  // its ground there
  Rules broken;  // the rules its place breaks
  Standing standing = Standing::kClear;
  InkBox ink{};  // its ink there (empty: not known)
};

}  // namespace lessons
