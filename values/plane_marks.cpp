// What Quendral's screens mark on a plane: the values of the guides drawn
// from a point to the axes.
#include <optional>
#include <string>

#include "values/quendral.h"

namespace lessons {

bool Quendral::GuideValue(Num value, bool xAxis, Num at, int colour, bool before, Num away) {
  KKAI_s = StrippedNumberText(value);
  YMOTO = static_cast<Num>(colour);
  DSM1 = X8;
  DSM2 = R;
  // Its cells centred on the tick, `away` from the axis on their side. It is
  // the lesson's text: where no place within an axis number's reach is clear
  // (the origin's "0" or another value may stand in its way), it may start
  // further out, up to twice that reach (kMarkedReach). It keeps the size of
  // the plane's numbers wherever a place keeps the rules there (on a halo
  // too); only where none does is it set smaller until one does.
  InkBox c;
  Num dx = 0, dy = 0;
  LabelQuery q;
  auto query = [&](const InkBox& cells) {
    c = cells;
    if (xAxis) {
      dx = at - (c.x0 + c.x1) / 2;
      dy = before ? R - away - c.y1 : R + away - c.y0;
    } else {
      dx = before ? X8 - away - c.x1 : X8 + away - c.x0;
      dy = at - (c.y0 + c.y1) / 2;
    }
    q = LabelQuery{xAxis ? LabelKind::kXNumber : LabelKind::kYNumber, Moved(c, dx, dy)};
    q.marked = true, q.minus = value < 0;
    return PlaceLabel(figure(), q);
  };
  LabelPlace p = query(CellsOf([&] { PrintMathText(); }));
  std::optional<SmallerText> smaller;
  if (!p.Clear()) {
    const InkBox usual = c;
    smaller.emplace(*this, [&](const Measured& m) { return (p = query(m.cells)).Clear(); });
    if (!smaller->Found()) p = query(usual);
  }
  PlaceAxisValue(q, p);
  // (Where no place keeps the rules, on a halo where it breaks fewest: the
  // figure's record tells it.)
  if (p.onHalo || !p.Clear()) {
    // Drawn again over what the figure later draws through it, as it is now.
    DrawOnHalo(Moved(c, dx + p.offset.x, dy + p.offset.y),
               [this, x = DSM1 + dx + p.offset.x, y = DSM2 + dy + p.offset.y, text = KKAI_s, colour = YMOTO,
                scale = textScale] {
                 const Num x0 = DSM1, y0 = DSM2, colour0 = YMOTO, scale0 = textScale;
                 const std::string text0 = KKAI_s;
                 DSM1 = x, DSM2 = y, YMOTO = colour, KKAI_s = text, textScale = scale;
                 PrintMathText();
                 DSM1 = x0, DSM2 = y0, YMOTO = colour0, KKAI_s = text0, textScale = scale0;
               });
    return p.Clear();
  }
  DSM1 += dx + p.offset.x;
  DSM2 += dy + p.offset.y;
  OnGround([&] { PrintMathText(); }, q.minus);
  return true;
}

}  // namespace lessons
