// The main-menu, unit and screen patterns shared by the lesson programs.
#include "framework/lesson.h"

#include "framework/runtime/fill_box.h"
#include "framework/main_menu_page.h"
#include "framework/text/plain_text.h"

namespace lessons {

namespace {
// The program's name in full-width letters: typeset as it stands, its "a"
// would become an italic variable and its "l" a script ell.
std::string FullWidthName(const std::string& name) {
  std::string out;
  for (const std::string& ch : Chars(name)) {
    int code = Asc(ch);
    // Only printable ASCII other than the space moves to the full-width block: 'a' (0x61) becomes
    // U+FF41, while spaces and characters that are already non-ASCII are copied unchanged.
    out += (code > 0x20 && code < 0x7F) ? Chr(code + 0xFEE0) : ch;
  }
  return out;
}
}  // namespace

// Each pass redraws the whole menu. AskMainMenuItem returns 0 to redraw, endItem to leave, or
// 1..endItem-1; that value picks targets[item-1], so targets needs an entry for every item below
// the end item. An empty target only redraws the menu.
void Lesson::MainMenuLoop(const std::vector<MenuItem>& items,
                          const std::vector<MenuTarget>& targets) {
  const int endItem = static_cast<int>(items.size());
  for (;;) {
    ClearLessonArea();
    WipeScreen(1760, 1800);
    FillRect(22, 10, 1320, 600, 15, 10);
    YMOTO = 15;
    DSM1 = 264;
    DSM2 = 30;
    KKAI_s = "＜" + FullWidthName(II1_s) + "　メニュー＞";
    PrintMathText();
    for (const MenuItem& item : items) {
      YMOTO = static_cast<Num>(item.colour);
      DSM1 = item.x;
      DSM2 = item.y;
      KKAI_s = item.text;
      PrintMathText();
    }
    DrawPlainTextAt(*this, Y5 - 240, P, 0, "番号を入力して下さい。");
    const int item = AskMainMenuItem(*this, endItem);
    if (item == endItem) return;
    // Zero means the entry was out of range or not an item, so the menu is shown again.
    if (item == 0) continue;
    const MenuTarget& target = targets.at(static_cast<size_t>(item - 1));
    if (target) target();
  }
}

void Lesson::UnitSubMenu(const std::string& menuLine, const std::vector<MenuTarget>& targets) {
  // The number after the last target ends the sub-menu: with 3 targets, typing 4 returns, 2 runs
  // targets[1], and 0 or 5 asks again.
  const int items = static_cast<int>(targets.size()) + 1;
  for (;;) {
    KKAI_s = menuLine;
    AskSubMenuChoice();
    A = AINP;
    EraseSubMenuLine();
    if (A < 1 || A > items) continue;
    const int item = CInt(A);
    if (item == items) return;
    const MenuTarget& target = targets.at(static_cast<size_t>(item - 1));
    if (target) target();
  }
}

void Lesson::UnitGoalScreen(std::initializer_list<std::string> aimLines) {
  // B1 is the left margin NewLine indents from, and B2 the baseline it steps down from.
  B1 = 44;
  B2 = 240;
  TextAt(B1, B2, 3, "<めあて>");
  for (const std::string& line : aimLines) NewLine(32, 65, 0, line);
}

// After printing, DSM1 is kept in YI1 so Continue resumes there, and DSM2 is kept in B2 as the row
// NewLine steps from.
void Lesson::TextAt(Num x, Num y, int colour, const std::string& text) {
  YMOTO = static_cast<Num>(colour);
  DSM1 = x;
  DSM2 = y;
  KKAI_s = text;
  // This runs before the print, while DSM1 and DSM2 still hold the start position.
  KeepClearOfText();
  PrintMathText();
  YI1 = DSM1;
  B2 = DSM2;
}

void Lesson::NewLine(Num indent, Num step, int colour, const std::string& text) {
  // Under UnitGoalScreen the first aim line lands at x 44+32=76 and y 240+65=305, and each later
  // line falls 65 below the one before.
  TextAt(B1 + indent, B2 + step, colour, text);
}

void Lesson::Continue(int colour, const std::string& text) { TextAt(YI1, B2, colour, text); }

void Lesson::LabelAt(Num x, Num y, int colour, const std::string& text) {
  YMOTO = static_cast<Num>(colour);
  DSM1 = x;
  DSM2 = y;
  KKAI_s = text;
  KeepClearOfText();
  PrintMathText();
}

void Lesson::KeepClearOfText() {
  // A figure's labels keep clear of the texts written on the screen.
  if (KKAI_s.empty()) return;
  const InkBox cells = CellsOf([&] { PrintMathText(); });
  if (!cells.Empty()) figure_.AddText(cells);
}

void Lesson::FillRect(Num x, Num y, Num w, Num h, int lineColour, int fillColour) {
  FillBoxSized(rt, x, y, w, h, lineColour, fillColour);
  // The figure counts a fill as a wipe only when both its line and its fill are colour 15.
  if (lineColour == 15 && fillColour == 15) figure_.Wiped({x, y, x + w, y + h});
}

void Lesson::WipeScreen(Num w, Num h) {
  FillBoxSized(rt, 0, 0, w, h, 15, 15);
  figure_.WipedScreen({0, 0, w, h});
}

void Lesson::WipeBox(Num x1, Num y1, Num x2, Num y2) {
  FillBox(rt, x1, y1, x2, y2, 15, 15);
  figure_.Wiped({x1, y1, x2, y2});
}

void Lesson::KeepClearOfBox(const InkBox& box) { figure_.AddText(box); }

void Lesson::CellStyle(Num height, int lineColour, int fillColour, int textColour) {
  GX0 = height;
  SIZE = static_cast<Num>(lineColour);
  TKAI2 = static_cast<Num>(fillColour);
  YMOTO = static_cast<Num>(textColour);
}

void Lesson::Cell(Num width, const std::string& text) {
  TANI = width;
  A_s = text;
  DrawTextBox();
}

void Lesson::RandomDrill(const std::function<void()>& turn) {
  // Starting at 3 makes the loop run at least once. The drill repeats until the next-step answer
  // parses to exactly 1.
  AINP = 3;
  while (AINP != 1) {
    turn();
    AskNextStep();
  }
}

std::string Lesson::NumberText(Num value) {
  A_s = Str(value);
  // StripSpaces clears any spaces Str puts around the digits, so the returned text is bare.
  StripSpaces();
  return A_s;
}

}  // namespace lessons
