// What Quendral's screens mark on a plane: the values of the guides drawn
// from a point to the axes.
#include <algorithm>
#include <optional>
#include <string>

#include "values/quendral.h"

namespace lessons {

bool Quendral::GuideValue(Num value, bool xAxis, Num at, int colour, bool before, Num away) {
  KKAI_s = StrippedNumberText(value);
  YMOTO = static_cast<Num>(colour);
  DSM1 = X8;
  DSM2 = R;
  const InkBox c = CellsOf([&] { PrintMathText(); });
  // Beside another label of its row nearer than a space between their inks
  // (0.6 of the lower one's height; the inks stand a unit or two inside
  // their cells), it would read as one with it ("2 4" as 24, "y 25" as y25).
  const Num height = c.y1 - c.y0;
  auto crowded = [&](const InkBox& g) {
    return std::any_of(figure.grounds.begin(), figure.grounds.end(), [&](const InkBox& o) {
      const Num lower = std::min(height, o.y1 - o.y0 - 2 * kLabelMargin);
      const Num across = std::max(o.x0 - g.x1, g.x0 - o.x1) + 2 * kLabelMargin + 3;
      return std::min(o.y1, g.y1) - std::max(o.y0, g.y0) > lower / 2 && across < 0.6f * lower;
    });
  };
  // Its cells centred on the tick, `away` from the axis on their side. It is
  // the lesson's text: where no place within an axis number's reach is clear
  // (the origin's "0" or another value may stand in its way), the search
  // goes on from further out, up to twice that reach.
  // A place only on a halo (over a guide along its tick) is kept until no
  // place on a ground is found.
  std::optional<ScreenPoint> onHalo;
  for (Num out = away; out <= away + 2 * kNumberReach; out += 2) {
    Num dx = 0, dy = 0;
    if (xAxis) {
      dx = at - (c.x0 + c.x1) / 2;
      dy = before ? R - out - c.y1 : R + out - c.y0;
    } else {
      dx = before ? X8 - out - c.x1 : X8 + out - c.x0;
      dy = at - (c.y0 + c.y1) / 2;
    }
    const LabelPlace p =
        PlaceLabel(figure, {xAxis ? LabelKind::kXNumber : LabelKind::kYNumber, Moved(c, dx, dy), kLoosePart, {}, {}});
    if (p.Clear() && p.onHalo && !onHalo) onHalo = ScreenPoint{dx + p.offset.x, dy + p.offset.y};
    if (p.Clear() && !p.onHalo && !crowded(p.ground)) {
      DSM1 += dx + p.offset.x;
      DSM2 += dy + p.offset.y;
      OnGround([&] { PrintMathText(); });
      return true;
    }
  }
  if (!onHalo) return false;
  // Drawn again over what the figure later draws through it, as it is now.
  DrawOnHalo(Moved(c, onHalo->x, onHalo->y), [this, x = DSM1 + onHalo->x, y = DSM2 + onHalo->y,
                                                text = KKAI_s, colour = YMOTO] {
    const Num x0 = DSM1, y0 = DSM2, colour0 = YMOTO;
    const std::string text0 = KKAI_s;
    DSM1 = x, DSM2 = y, YMOTO = colour, KKAI_s = text;
    PrintMathText();
    DSM1 = x0, DSM2 = y0, YMOTO = colour0, KKAI_s = text0;
  });
  return true;
}

}  // namespace lessons
