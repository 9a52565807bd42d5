// The lesson framework's program state and routines.
//
// Routines take no arguments and return nothing: a caller sets the named
// program variables, calls the routine and reads the named variables it
// leaves. Every program variable starts as 0 or the empty text. A trailing
// "$" of the original names is written "_s" here (KKAI$ is KKAI_s).
//
// Each lesson program derives its own class from Lesson for its main menu,
// units, screens and variables of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/basic.h"
#include "framework/figure/core/figure.h"
#include "framework/figure/core/setups.h"
#include "framework/figure/core/label_places.h"
#include "framework/lesson_kit.h"
#include "framework/runtime/drawing.h"
#include "framework/runtime/runtime.h"

namespace lessons {

namespace testing {
class TestLesson;
}  // namespace testing

class Lesson {
 public:
  Lesson(Runtime& runtime, std::string title);
  virtual ~Lesson() = default;
  Lesson(const Lesson&) = delete;
  Lesson& operator=(const Lesson&) = delete;

  Runtime& rt;

  // ---- program start-up and the error screen ----
  // The program's entry: window, font, pen, seed, arrays, prompt anchor; then
  // the main menu. Returns when the main menu's end item is chosen.
  void InitProgram();
  void SeedRandomFromClock();
  // The error screen for error `number` at source line `line`: draws the
  // message and waits until the window is closed.
  void ErrorTrap(int number, int line);

  // ---- plain text ----
  void ToFullWidthChar();
  void StripSpaces();
  void DrawTextRun();
  void DrawPlainText();

  // ---- number entry, prompts, key waits ----
  void ReadNumberEntry();
  void EditNumberKeys();
  void ParseAnswer();
  void AskMenuNumber();
  void EraseMenuPrompt();
  void AskSubMenuChoice();
  void EraseSubMenuLine();
  void ShowPromptWaitKey();
  // The prompt anchor (Y5, P) start-up sets; the number entry's field, wiped
  // when it is read, from an anchor; the band at the foot of the screen
  // where the prompts, the sub-menu line and the number entry are written
  // and wiped (a figure's labels keep out of it).
  static constexpr Num kPromptAnchorX = 1056, kPromptAnchorY = 648;
  static InkBox EntryField(Num x, Num y);
  static std::vector<InkBox> PromptBand();
  void AskNextStep();
  void WaitAnyKey();
  void ClearLessonArea();
  void ClearFooterBand();
  void NumbersToTextArrays();
  void KeyToButtonIndex();

  // ---- math typesetting, text boxes, cell text ----
  void PrintMathText();
  void DrawMathGlyphs();
  void DrawStackedFraction();
  void MeasureMathText();
  void DrawTextBox();
  void DrawTextBoxAround();
  void DrawTwoLineTextBox();
  void DrawCellText();
  void RemoveMarkupMarks();

  // ---- figures: planes, graphs, points, arrows ----
  // (valueLabels: the value labels DrawDecimalAxisLabels draws next are the
  // plane's numbers, and the origin's "0" is placed with them.)
  void DrawCoordinatePlane(bool valueLabels = false);
  void DrawDecimalAxisLabels();
  void FormatDecimalLabel();
  void PlotLabelledPoint();
  void DrawFunctionGraph();
  void DrawVerticalGraphLine();
  void TraceCurveDots();
  void DrawArrow();
  void DrawRunRiseArrows();
  // The run and rise arrows of the plane in force from their values (the
  // run from the first point across, the rise from its end up or down to
  // the second point), labelled as DrawRunRiseArrows labels them.
  void RunRiseArrows(const ArrowOnPlane& run, const ArrowOnPlane& rise);
  void LabelRunArrow();
  void LabelRiseArrow();

  // ---- typed set-ups of the four figures (framework/figure/core/setups.h) ----
  // Each sets the variables its struct names, then runs the routine:
  // DrawCoordinatePlane (and DrawDecimalAxisLabels), PlotLabelledPoint,
  // DrawFunctionGraph, DrawTextBox and DrawTextBoxAround.
  // Plane leaves the figure it drew in `figure`: the curves and lines its
  // set-up declares are known to it before any of its labels is placed.
  // Point and Graph answer the part number the figure gives the point (a
  // dot of radius 4 or more) or the curve (kLoosePart without a figure).
  const Figure& Plane(const PlaneSetup& setup);
  int Point(const PointSetup& setup);
  int Graph(const GraphSetup& setup);
  void TextBox(const BoxSetup& setup);
  void TextBoxAround(const BoxSetup& setup);
  // DrawArrow from (x1, y1) to (x2, y2) in `colour`, head length 16, its
  // head at the second point, at the first, or at both. On a figure it is
  // one of its parts: its part number (else kLoosePart).
  int ArrowBetween(Num x1, Num y1, Num x2, Num y2, int colour,
                    ArrowHeads heads = ArrowHeads::kAtEnd);
  // The line and the arrow of a figure from their values, at their widths:
  // the parts the plane declared with the same value (framework/figure/core/figure.h).
  // Arrow answers the arrow's part number (kLoosePart without a figure).
  void Line(const LineOnPlane& line, int colour);
  int Arrow(const ArrowOnPlane& arrow, int colour);
  // The part `value` of the figure, drawn by a routine of the screen's own
  // (a row of dots, a dashed line): the figure takes it as drawn.
  void Drew(const PartValue& value);
  // A part of a figure without a plane, drawn later (Drew): its part number
  // (kLoosePart unless the path is a part of its own).
  int Declare(const PathOnScreen& path);
  // The dotted curve of the plane in force (nothing without a plane).
  void Dotted(const DottedCurve& curve);

  // ---- figures: marks, arcs, grids, polygons, fraction texts ----
  void ComputeRayAngles();
  void DrawRightAngleMark();
  void PlaceAngleLabel();
  void DrawLengthArc();
  // Where DrawLengthArc puts its dots, drawing nothing.
  std::vector<ScreenPoint> LengthArcDots();
  void AngleInDegreesText();
  void LineAngle();
  void DrawArrowheadMarks();
  void DrawEqualTicksSpaced();
  void DrawAngleArcs();
  void DrawSquareGrid();
  void DrawPolygonOutline();
  void LabelPolygonVertices();
  void LabelPolygonVertexTexts();
  void AddFractionsText();
  void FormatFractionPair();
  void GcdLcm();
  // a - b * floor(a / b): the remainder that takes the sign of the divisor.
  static Num FloorMod(Num a, Num b);

  // ---- program variables ----
  Num A = 0, A21 = 0, A31 = 0, A41 = 0, AA = 0, AAA = 0, AIDA1 = 0, AINP = 0;
  Num ARCDEPTH = 0, AX = 0, AY = 0, B = 0, B1 = 0, B2 = 0, B3 = 0, B4 = 0, BAIX = 0;
  Num BAIY = 0, BB1 = 0, BB2 = 0, BUN = 0, BX = 0, BY = 0, CCC2 = 0, CCC3 = 0, CX = 0, DB = 0;
  Num DB1 = 0, DOTRADIUS = 0, DS = 0, DS4 = 0, DSM1 = 0, DSM2 = 0;
  Num ENZAN = 0, FRACDEN = 0, FRACNUM = 0, GGX = 0, GIVENDEN = 0, GX0 = 0, GX1 = 0;
  Num GX2 = 0, GX4 = 0, GX5 = 0, GY0 = 0, GY1 = 0, H = 0, HABA = 0, HENK = 0, HENK1 = 0, HHP = 0;
  Num HOUKOU = 0, I = 0, IB8 = 0, II = 0, IJ = 0, ITI1 = 0, JYOU = 0, KAKKO = 0, KAKKO1 = 0;
  Num KAKUDAI = 0, KJ1 = 0, KJ2 = 0, KJ3 = 0, LABELDY = 0, LB8 = 0, LT2 = 0, MUKI = 0, N = 0;
  Num N1 = 0, N2 = 0, N3 = 0, NAGASA = 0, NAGASA1 = 0, NASI = 0, NO = 0, OKI2 = 0, P = 0;
  Num R = 0, R1B = 0, REDDEN = 0, REDNUM = 0, RP1 = 0, RTASKAI1 = 0, SENTAKU = 0, SIZE = 0;
  Num SIZE1 = 0, SO = 0, SOSU = 0, TA1 = 0, TA2 = 0, TA3 = 0, TA6 = 0, TAKASA = 0;
  Num TANI = 0, TATE = 0, TBBOYAKY = 0, TBSIYAKX = 0, TKAI = 0, TKAI2 = 0, VERTEXCOUNT = 0, X = 0;
  Num X1 = 0, X11 = 0, X2 = 0, X4 = 0, X8 = 0, XG = 0, XI0 = 0, XI2 = 0, XSTEP = 0, XW = 0;
  Num XX = 0, XX1 = 0, Y = 0, Y5 = 0, YA = 0, YAK1 = 0, YI1 = 0, YI3 = 0, YMOTO = 0, YOKO = 0;
  Num YY1 = 0, ZX = 0, ZX0 = 0, ZX1 = 0, ZX2 = 0, ZX5 = 0, ZY = 0, ZY1 = 0;
  Num ZY5 = 0;
  std::string A_s, A2_s, A3_s, A4_s, A5_s, CCC1_s, DA1_s, DB_s, DBM2_s, DS1_s, DS2_s;
  std::string DS4_s, DX_s, E1_s, E2_s, F_s, GGY_s, HH2_s, HYOUJI_s, II1_s, KKAI_s, KOSUU_s;
  std::string NAGA_s, P1_s, PLAINF_s, RABM_s, RTASKAI2_s, T_s, TERM2_s, TII_s, U_s, V_s;
  std::string XTAKE_s, XX_s, YAK_s, YY_s, ZX3_s, ZY0_s;
  // Shared arrays, indices 0 to their bound.
  TextArray TITLE_s{40};
  NumArray F{40};
  TextArray A1_s{80};
  NumArray T{80};
  NumArray2 R1A{10, 2};
  NumArray GY5{40};
  NumArray t0014{40};
  NumArray& PTY = t0014;   // the same array under the names lessons use
  NumArray& GY5Y = t0014;
  NumArray t0016{10};
  TextArray X_s{20};
  NumArray GX3{40};
  NumArray GY3{40};

  // ---- further variables of the typesetter ----
  // How the script ell "l" is set: Orvenna sets it large (size 56, in
  // fraction parts 38); Palisteo and Quendral at size 16 with the pair (6, 3).
  // A program sets this once, in its constructor.
  bool largeScriptEll = false;
  // How much narrower the typesetter sets a text than its fixed metrics
  // (1: not at all); a text box sets it for a text wider than the box.
  Num textSqueeze = 1;
  // How much smaller than its fixed metrics the typesetter sets a text's
  // digits, point and signs (1: not at all); a figure's number label with
  // no clear place at its size is set smaller (FigureLabel).
  Num textScale = 1;

  // ---- further variables of the figures ----
  // The run and rise texts that DrawRunRiseArrows prepares for its labels.
  std::string RUNTEXT_s, RISETEXT_s;
  // The figure on the screen (figure.h): its mapping, what it carries and
  // the grounds of its labels; cleared when the screen is wiped. It is told
  // of wipes, texts and boxes through the calls that make them.
  const Figure& figure() const { return figure_; }
  // Hands the figure to `watch` as each of its planes ends (a test's audit).
  void WatchFigure(std::function<void(const Figure&)> watch) { figure_.WatchEnds(std::move(watch)); }
  // A label's white ground: its cells and a margin, kept off the plane's
  // axes (LabelGroundBox), drawn right before the label; before a minus,
  // reaching half the cells' height from its ink (label_places.h GroundAt).
  InkBox LabelGroundBox(InkBox cells, InkBox ink = {}, bool minus = false) const;
  void LabelGround(InkBox cells, InkBox ink = {}, bool minus = false);
  // A text at (x, y) on its ground, in the font in force.
  void GroundedText(Num x, Num y, const std::string& text, int a, int b, int colour);
  // The ink a text routine (PrintMathText, DrawCellText) puts down for KKAI$
  // at (DSM1, DSM2), its strokes included: it is measured there, drawing
  // nothing, and the typesetter's state is left as it was found (also when
  // it fails). OnGround runs it there on a ground.
  InkBox InkOf(const std::function<void()>& set);
  // As InkOf, the routine's cells (as wide as the typesetter advances) and strokes.
  InkBox CellsOf(const std::function<void()>& set);
  // Both at once.
  Measured MeasureOf(const std::function<void()>& set);
  void OnGround(const std::function<void()>& set, bool minus = false);
  // Runs a text routine (PrintMathText, an axis number's draw) with its
  // texts on a halo, white only kLabelHalo units around their ink, and the
  // typesetter's signs on a white stroke as much wider: a label that stands
  // over a line or a curve and still reads.
  static constexpr Num kLabelHalo = 2;
  void OnHalo(const std::function<void()>& draw);
  // PrintMathText of KKAI$ as a figure's label: at (DSM1, DSM2), or the
  // place near it that label_places.h chooses (for the label of part
  // `ownPart`, nearer to it than to any other part of its kind), on its ground.
  // A number (digits, a point, a minus) that labels no part of the figure
  // (a part's value stands at its siblings' size) and has no clear place
  // there is set smaller (SmallerText), centred where it was.
  void FigureLabel(int ownPart = kLoosePart);
  // The smallest a number is set, alone, where it has no lawful place at
  // its own size.
  static constexpr Num kSmallestNumber = 22;
  // The first size below `size`, in steps of 2 down to kSmallestNumber, at
  // which `clear` holds (none: `clear` held at none).
  static std::optional<Num> SmallerUntil(Num size, const std::function<bool(Num)>& clear);
  // KKAI$ (a number: digits, a point, a minus) set smaller for as long as
  // this lives: textScale at the first size smaller than its own
  // (SmallerUntil) at which `clear` holds of its measure there, else 1; 1
  // again once it ends.
  class SmallerText {
   public:
    SmallerText(Lesson& lesson, const std::function<bool(const Measured&)>& clear);
    ~SmallerText() { lesson_.textScale = 1; }
    SmallerText(const SmallerText&) = delete;
    SmallerText& operator=(const SmallerText&) = delete;
    // Whether a smaller size let `clear` hold.
    bool Found() const { return found_; }

   private:
    Lesson& lesson_;
    bool found_ = false;
  };
  // Moves (DSM1, DSM2) to where FigureLabel would write KKAI$, writing nothing.
  void PlaceFigureLabel(int ownPart = kLoosePart);
  // An axis's number: its cells at its own place, and how to draw it moved.
  struct AxisLabel {
    InkBox cells, ink;
    std::function<void(Num dx, Num dy)> draw;
    bool minus = false;  // it starts with a minus
    InkBox minusInk{}, digitsInk{};  // the ink of its minus and of the rest (a minus: LabelQuery)
  };
  // A number of an axis at (x, y) in the font in force (drawn in it), for
  // PlaceAxisLabels and the plane's numbers; `closed`: its minus closed up
  // to its digits (DecimalRuns::MinusClosedUp).
  AxisLabel AxisText(Num x, Num y, const std::string& text, int a, int b, bool closed = false);
  // Draws the numbers of one axis, each on its tick, on grounds joined into
  // bands (the x axis's with the "0"'s); a number that has no clear place
  // there stands on a halo where one keeps the rules.
  void PlaceAxisLabels(std::vector<AxisLabel>& labels, bool xAxis);
  // The place of a value a lesson marks on an axis (its query's `marked`
  // set), recorded with how it stands there.
  LabelPlace PlaceAxisValue(const LabelQuery& q, const std::optional<LabelPlace>& placed = {}) {
    return PlaceAndRecord(figure_, q, placed);
  }
  // Draws a label of the figure on a halo, and keeps it to draw again over
  // what the figure later draws through its cells.
  void DrawOnHalo(const InkBox& cells, std::function<void()> draw);
  // The labels on halos that these strokes, just drawn, pass through are
  // drawn again over them.
  void HalosOver(const std::vector<const FigureStroke*>& drawn);
  void HalosOver(const std::vector<ScreenPoint>& points, Num half);
  // A line drawn now in screen units: the figure carries it (told as not
  // declared when its plane declared parts), unless it is a stroke of the
  // arrow being drawn.
  void ScreenLine(Num x1, Num y1, Num x2, Num y2, Num width);
  // The parts of the run and rise arrows DrawRunRiseArrows drew last.
  int RunArrowPart() const { return drawing_.run; }
  int RiseArrowPart() const { return drawing_.rise; }
  // The plane's mapping of a value to the screen (X8, R, NO, XSTEP, GGX).
  Num PlaneX(Num u) const;
  Num PlaneY(Num v) const;
  // The number text of v without blanks (through A$ and StripSpaces).
  std::string StrippedNumberText(Num v);
  // Direction of the screen vector (dx, dy), anticlockwise from +x, using AX.
  Num VectorDirection(Num dx, Num dy) const;
  // One arrow from the tail to the head: the shaft, and the open head when
  // the two ends differ.
  void DrawArrowStrokes(Num tx, Num ty, Num hx, Num hy);
  // A plain line of the figure, drawn whole; labels placed after it keep
  // clear of it.
  void FigureLine(Num x1, Num y1, Num x2, Num y2, int colour);
  // One step of a length arc: the point at `degrees` of the half-ellipse over
  // the chord from (SO, YOKO), turned by the chord's direction `chordAngle`,
  // left in II, IJ (DOTRADIUS its distance from the first point).
  void LengthArcPoint(Num degrees, Num chordAngle, Num depth, Num half);
  // The angle at polygon vertex k for its label: rays to the next vertex and
  // the one after it, swapped, at the label distance N3.
  void SetPolygonVertexAngle(Num k);

  // ---- further variables of the lesson kit ----
  // Menus, units and screens (see lesson_kit.h for how a program uses them).
  // The main menu: heading "＜" + II1$ + "　メニュー＞", the items, the number
  // prompt; the last item returns (the program ends), a number outside the
  // items draws the menu again, otherwise the target of the typed number.
  void MainMenuLoop(const std::vector<MenuItem>& items, const std::vector<MenuTarget>& targets);
  // A unit's sub-menu: asks `menuLine` until its last item (targets.size() + 1)
  // is chosen, running the target of every other item; then returns.
  void UnitSubMenu(const std::string& menuLine, const std::vector<MenuTarget>& targets);
  // "<めあて>" in colour 3 at (44, 240), then each aim line in colour 0, 65
  // lower each, at x 76.
  void UnitGoalScreen(std::initializer_list<std::string> aimLines);
  // Texts through PrintMathText; each leaves YI1 = DSM1 and B2 = DSM2.
  void TextAt(Num x, Num y, int colour, const std::string& text);  // at (x, y)
  void NewLine(Num indent, Num step, int colour, const std::string& text);  // (B1 + indent, B2 + step)
  void Continue(int colour, const std::string& text);  // at (YI1, B2)
  // A text at (x, y) through PrintMathText that leaves YI1 and B2 alone: a
  // label placed by figure coordinates.
  void LabelAt(Num x, Num y, int colour, const std::string& text);
  // A text at (DSM1, DSM2) about to be written: the figure's labels keep clear of it.
  void KeepClearOfText();
  // A filled rectangle from (x, y), w wide and h high.
  void FillRect(Num x, Num y, Num w, Num h, int lineColour, int fillColour);
  // Wipes from (0, 0), w wide and h high, with colour 15; a figure the wipe
  // does not reach stays with all it carries.
  void WipeScreen(Num w, Num h);
  // Wipes the box between the corners (x1, y1) and (x2, y2) with colour 15:
  // the figure forgets what stood inside it.
  void WipeBox(Num x1, Num y1, Num x2, Num y2);
  // A box drawn on the screen (a text box and its border): the figure's
  // labels keep clear of it.
  void KeepClearOfBox(const InkBox& box);
  // Table cells: the box style (GX0, SIZE, TKAI2, YMOTO), then one box at
  // (DSM1, DSM2) of width `width` holding `text`; DSM1 moves to its right edge.
  void CellStyle(Num height, int lineColour, int fillColour, int textColour);
  void Cell(Num width, const std::string& text);
  // A number as a table shows it: its text without blanks (through A$).
  std::string NumberText(Num value);
  // A repeating drill: AINP = 3, then turns until AskNextStep leaves exactly
  // 1 in AINP ("1", "2/2"); any other entry (0, 2, 1.5, "3/0") gives a new
  // turn. `turn` draws one problem and its answer steps; the loop adds the
  // AskNextStep that ends every turn.
  void RandomDrill(const std::function<void()>& turn);

 protected:
  // The program's own main menu; returns when its end item is chosen.
  virtual void MainMenu() = 0;

 private:
  void BeginFigure();
  // How far a curve drawn with the pen in force reaches from its path.
  Num CurveHalf() const;
  // DrawArrow from (x1, y1) to (x2, y2) as the figure's arrow `taken` (none:
  // off a figure); its part number.
  int DrawTakenArrow(Num x1, Num y1, Num x2, Num y2, int colour, ArrowHeads heads,
                     std::optional<size_t> taken);
  // The run and rise between (LT2, GX4) and (RP1, GX5): their texts, the
  // arrows as drawn by drawRun and drawRise (their parts), their labels as
  // DX$ asks.
  void RunRiseDrawn(const std::function<int()>& drawRun, const std::function<int()>& drawRise);

  // (A test sets a figure up by hand.)
  friend class testing::TestLesson;

  // The place of a label of figure `f`, recorded there with how it stands:
  // clear, on a halo, or breaking rules (the "0" left out where curves pass
  // through it). (`placed`: its place, found already.)
  LabelPlace PlaceAndRecord(Figure& f, const LabelQuery& q, const std::optional<LabelPlace>& placed = {});
  // A plane's numbers, each made by its maker at a size given (on its tick
  // as the axis puts it), its minus closed up to its digits when asked: of
  // its axes, and its "0" where they are the ones it is placed with; all at
  // `size`, the size the plane gives them.
  using NumberMaker = std::function<AxisLabel(Num size, bool closed)>;
  struct PlaneNumbers {
    Num size = 0;
    std::vector<NumberMaker> x, y;
    NumberMaker zero;
  };
  struct NumbersPlaced {
    std::vector<AxisLabel> x, y;  // as set: at the plane's size, or one alone smaller
    std::vector<LabelPlace> xAt, yAt;
    std::optional<AxisLabel> zero;
    std::optional<LabelPlace> zeroAt;
  };
  // Places the numbers on `f`, recording each and keeping its ground: the x
  // axis's, the y axis's, then the "0", which keeps clear of them all. Each
  // at the plane's size; one with no lawful place there alone set smaller
  // where that gives it one, else, with a minus, alone with its minus
  // closed up, at its plane's size or smaller: the largest such size.
  NumbersPlaced PlaceNumbers(Figure& f, const PlaneNumbers& n);
  // The plane's numbers placed and drawn.
  void DrawPlaneNumbers(const PlaneNumbers& n);
  // Draws one axis's numbers at their places: grounds, bands, texts, halos.
  void DrawAxisNumbers(const std::vector<AxisLabel>& labels, const std::vector<LabelPlace>& placed, bool xAxis);

  // The figure on the screen, and how to draw each label on a halo of it
  // again (its index in the figure's halos).
  Figure figure_;
  std::vector<std::function<void()>> haloDraws_;

  // What the next plane declares, taken when it is drawn.
  PlaneSetup planeDeclares_;
  // The routines' own: the part being drawn (the curve of DrawFunctionGraph,
  // the point PlotLabelledPoint plotted last), whether DrawArrow draws an
  // arrow the figure has taken, and the run and rise arrows of the last pair.
  struct Drawing {
    int curve = kLoosePart, point = kLoosePart;
    bool arrowTaken = false;
    int run = kLoosePart, rise = kLoosePart;
  } drawing_;
  // The text on its ground at the place label_places.h chooses for a label
  // of this kind (a letter: of `places`); the offset it took.
  ScreenPoint PlacedText(Num x, Num y, const std::string& text, int a, int b, LabelKind kind,
                         const std::vector<ScreenPoint>& places = {});

  std::string title_;
};

}  // namespace lessons
