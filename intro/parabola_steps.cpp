// Steps shared by the screens on the graphs of y = ax²: planes, curves and
// points, table rows revealed cell by cell, segments from the x axis, and the
// fill-in sentences on the graph's features.
#include <algorithm>
#include <vector>

#include "framework/figure/core/label_places.h"
#include "intro/palisteo.h"

namespace lessons {

void Palisteo::RevealRowCells(Num left, Num top, Num width, Num height, int lineColour,
                              int colour,
                              const std::vector<std::string>& texts) {
  for (size_t k = 0; k < texts.size(); ++k) {
    CellStyle(height, lineColour, 15, colour);
    DSM1 = left + width * static_cast<Num>(k), DSM2 = top;
    Cell(width, texts[k]);
    WaitAnyKey();
  }
  WaitAnyKey();
}

std::vector<PointSetup> Palisteo::Joined(std::initializer_list<std::vector<PointSetup>> rows) {
  std::vector<PointSetup> points;
  for (const std::vector<PointSetup>& row : rows) points.insert(points.end(), row.begin(), row.end());
  return points;
}

std::vector<PointSetup> Palisteo::ParabolaPointSetups(const std::vector<Num>& xs, Num a,
                                                     Num radius, int colour, Num step) {
  std::vector<PointSetup> points;
  for (Num x : xs)
    points.push_back({.x = x, .y = a * x * x, .radius = radius, .colour = colour, .xStep = step,
                      .yStep = step});
  return points;
}

void Palisteo::ParabolaPoints(const std::vector<Num>& xs, Num a, Num radius, int colour,
                              Num step, int keep, int wait) {
  ParabolaPoints(ParabolaPointSetups(xs, a, radius, colour, step), keep, wait);
}

void Palisteo::ParabolaPoints(const std::vector<PointSetup>& points, int keep, int wait) {
  for (size_t k = 0; k < points.size(); ++k) {
    if (wait < 0) WaitAnyKey();
    Point(points[k]);
    GX3(keep + static_cast<Num>(k)) = HOUKOU;
    GY3(keep + static_cast<Num>(k)) = N2;
    if (wait > 0) WaitAnyKey();
  }
}

void Palisteo::CurveNameBeyondEdge(Num x, bool top, int colour, const std::string& name) {
  // Out from the edge by as little as keeps the ink of each of its glyphs a
  // mark's white from the dots of the figure there (a point at the curve's
  // end on the edge), up to a few units; where none does, at the edge's own
  // distance.
  constexpr Num kFurthest = 8;
  const Num y = top ? ZX - 50 : ZY + 2, out = top ? -1 : 1;
  DSM1 = x, DSM2 = y, KKAI_s = name;
  const Measured m = MeasureOf([&] { PrintMathText(); });
  auto nearDot = [&](Num d) {
    return std::any_of(m.pieces.begin(), m.pieces.end(), [&](const InkBox& glyph) {
      const InkBox at = Moved(glyph, 0, out * d);
      return std::any_of(figure().Plane().strokes.begin(), figure().Plane().strokes.end(),
                         [&](const FigureStroke& s) {
                           return s.points.size() == 1 && StrokeBoxDistance(s, at, kMarkWhite) < kMarkWhite;
                         });
    });
  };
  Num moved = 0;
  while (moved < kFurthest && nearDot(moved)) ++moved;
  LabelAt(x, y + out * (nearDot(moved) ? 0 : moved), colour, name);
}

void Palisteo::SegmentPairs(const std::vector<LineOnPlane>& segments, int firstColour,
                            int secondColour) {
  for (size_t i = 0; i + 1 < segments.size(); i += 2) {
    Line(segments[i], firstColour);
    Line(segments[i + 1], secondColour);
    WaitAnyKey();
  }
  WaitAnyKey();
}

void Palisteo::FeatureBox(Num x, Num y, const std::string& text) {
  TextBoxAround({.x = x, .y = y, .width = 132, .border = 3, .fill = 13, .textColour = 5,
                 .text = text});
  YI1 = DSM1 + 20;
}

void Palisteo::FeatureSentences(const std::string& title, const std::string& side) {
  B1 = 44;
  TextAt(B1, 90, 3, title);
  Num places[3][2];
  // Sentence k: its opening text, then the box 20 after it, then the rest.
  auto sentence = [&](int k, Num y, const std::string& before, const char* mark,
                      const std::string& after) {
    TextAt(B1, y, 0, before);
    places[k][0] = YI1 + 20, places[k][1] = y;
    FeatureBox(places[k][0], y, mark);
    Continue(0, after);
  };
  sentence(0, 170, "(1)", "①", "を通る。");
  sentence(1, 240, "(2)", "②", "を対称の軸");
  TextAt(B1 + 81, 290, 0, "として線対称である。");
  sentence(2, 360, "(3)x軸の", "③", "にある。");
  const std::string answers[3] = {"原点", "y軸", side};
  for (int k = 0; k < 3; ++k) {
    WaitAnyKey();
    FeatureBox(places[k][0], places[k][1], answers[k]);
  }
}

}  // namespace lessons
