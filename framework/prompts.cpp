// The prompts at the bottom of the screen: the main-menu number, the sub-menu
// line and the drills' next-step question.
#include "framework/runtime/fill_box.h"
#include "framework/text/plain_text.h"

namespace lessons {

namespace {
// Where the prompts stand: the sub-menu line and the next-step question's box.
constexpr InkBox kSubMenuLine{0, 657, 992, 720};
constexpr InkBox kNextStepBox{96, 639, 400, 675};
}  // namespace

InkBox Lesson::EntryField(Num x, Num y) { return {x - 48, y - 8, x + 192, y + 22}; }

std::vector<InkBox> Lesson::PromptBand() {
  // The number entry's row: from where the sub-menu line ends, as wide as
  // the entry's field, from the top of the next-step box to the field's foot.
  const InkBox field = EntryField(kPromptAnchorX, kPromptAnchorY);
  const InkBox entryRow{kSubMenuLine.x1, kNextStepBox.y0, kSubMenuLine.x1 + field.x1 - field.x0, field.y1};
  return {kSubMenuLine, kNextStepBox, entryRow};
}

void Lesson::AskMenuNumber() {
  DrawPlainTextAt(*this, Y5 - 240, P, 0, "番号を入力して下さい。");
  ReadNumberEntry();
  ParseAnswer();
}

void Lesson::EraseMenuPrompt() { WipeSized(rt, Y5 - 240, P - 8, 1056, 50); }

void Lesson::AskSubMenuChoice() {
  DrawPlainTextAt(*this, 16, 666, 0, KKAI_s);
  ReadNumberEntry();
  ParseAnswer();
}

void Lesson::EraseSubMenuLine() {
  Wipe(rt, kSubMenuLine.x0, kSubMenuLine.y0, kSubMenuLine.x1, kSubMenuLine.y1);
}

void Lesson::AskNextStep() {
  YI3 = static_cast<Num>(rt.GetDrawWidth(0));
  rt.SetDrawWidth(0, 2);
  FillBox(rt, kNextStepBox.x0, kNextStepBox.y0, kNextStepBox.x1, kNextStepBox.y1, 13, 12);
  DrawPlainTextAt(*this, 128, 648, 9, "次のステップは１を入力。");
  ReadNumberEntry();
  ParseAnswer();
  WipeSized(rt, Y5 - 48, P - 9, 160, 27);
  Wipe(rt, kNextStepBox.x0, kNextStepBox.y0, kNextStepBox.x1, kNextStepBox.y1);
  rt.SetDrawWidth(0, CInt(YI3));
}

}  // namespace lessons
