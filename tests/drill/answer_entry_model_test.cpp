// Typing answers: key sequences against the answer cells, the cursor and the stored answer, in
// both directions, and moving between questions.
#include <gtest/gtest.h>

#include "stage_model_fixture.h"

namespace tessarin::testing {
namespace {

struct TypingCase {
  const char* name;
  // kLeftToRight or kRightToLeft. Left-to-right entry starts the cursor at F, right-to-left entry
  // starts it at L.
  int direction;
  int type;
  int startColumn;  // the cursor when the question is first shown
  const char* keys;
  const char* cells;      // the answer cells from F to L after the keys, blank for empty
  // The answer with its outer blanks dropped and inner blanks kept: cells "1 3" store "1 3", cells
  // "5  4" with six leading blanks store "5  4".
  const char* stored;     // cevap
  int cursor;             // the cursor after the keys
  // Rebuilt from the stored answer, which can differ from the typed cells: in
  // RtlType1LoneDigitInLeftmostCell the cells "1  " store "1", which is drawn back as "  1".
  const char* cellsBack;  // the cells after leaving the question and coming back
  int cursorBack;
};

// Type 0: F = 3, L = 4. Type 1: F = 4, L = 6. Type 3: F = 6, L = 10. Type 8: F = 11, L = 20.
const TypingCase kTyping[] = {
    {"RtlType0Quotient74", kRightToLeft, 0, 4, "47", "74", "74", 3, "74", 4},
    {"LtrType0Quotient74", kLeftToRight, 0, 3, "74", "74", "74", 4, "74", 3},
    {"LtrType1InnerBlankKept", kLeftToRight, 1, 4, "1>3", "1 3", "1 3", 6, "1 3", 4},
    {"RtlType1LoneDigitInLeftmostCell", kRightToLeft, 1, 6, "<<1", "1  ", "1", 4, "  1", 5},
    {"LettersAndSpacesDiscarded", kLeftToRight, 0, 3, "a 5x", "5 ", "5", 4, "5 ", 4},
    {"DigitReplacesDigit", kLeftToRight, 0, 3, "7<9", "9 ", "9", 4, "9 ", 4},
    {"BackspaceEmptiesAndStays", kRightToLeft, 3, 10, "123>#", "   21", "21", 8, "   21", 8},
    {"ArrowsStopAtTheEnds", kLeftToRight, 0, 3, "<<<>>>", "  ", "", 4, "  ", 3},
    {"RightStopsAtLOnAFilledCell", kLeftToRight, 1, 4, "12>>", "12 ", "12", 6, "12 ", 6},
    {"LeftStopsAtFOnAFilledCell", kRightToLeft, 1, 6, "12<<", " 21", "21", 4, " 21", 4},
    {"RtlType3FullAnswer", kRightToLeft, 3, 10, "54321", "12345", "12345", 6, "12345", 10},
    {"LtrType3FullAnswer", kLeftToRight, 3, 6, "12345", "12345", "12345", 10, "12345", 6},
    {"RtlType8FullAnswer", kRightToLeft, 8, 20, "0123456789", "9876543210", "9876543210", 11, "9876543210", 20},
    {"LtrType8TwoDigits", kLeftToRight, 8, 11, "12", "12        ", "12", 13, "12        ", 13},
    {"RtlType8DigitAfterGap", kRightToLeft, 8, 20, "4<<5", "      5  4", "5  4", 16, "      5  4", 16},
    {"RtlBackspaceAtTheEntryEnd", kRightToLeft, 0, 4, "56#", " 5", "5", 3, " 5", 3},
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

// Keys used in the tables: digits type, '<' and '>' move, '#' is backspace, and '+' and '-' change
// question. In RtlType0Quotient74 the cursor starts at L = 4, "4" fills column 4, "7" fills column
// 3, and the cursor ends at F = 3.
TEST_P(Typing, CellsCursorStoredAnswerAndTheWayBack) {
  const TypingCase& c = GetParam();
  ModelStage s(c.direction, c.type);
  s.startClock();
  ASSERT_EQ(s.model.cells().cursor(), c.startColumn);
  s.play(c.keys);
  EXPECT_EQ(s.model.cells().typed(), c.cells);
  EXPECT_EQ(s.storedAnswer(1), c.stored);
  EXPECT_EQ(s.model.cells().cursor(), c.cursor);
  // The question list shows the cells as typed, blanks kept, once a cell has changed.
  const std::string cells = c.cells;
  // All-blank cells list as empty: ArrowsStopAtTheEnds types nothing into its two cells, so "  "
  // lists as "".
  const std::string listed = cells.find_first_not_of(' ') == std::string::npos ? "" : cells;
  EXPECT_EQ(s.model.typedAnswer(1), listed);
  // To question 2 and back: the stored answer and the cursor where they belong.
  s.play("+");
  ASSERT_EQ(s.model.currentQuestion(), 2);
  // Question 2 shows as many blank cells as question 1 had, since both have the same type.
  EXPECT_EQ(s.model.cells().typed(), std::string(cells.size(), ' '));
  s.play("-");
  ASSERT_EQ(s.model.currentQuestion(), 1);
  EXPECT_EQ(s.model.cells().typed(), c.cellsBack);
  EXPECT_EQ(s.model.cells().cursor(), c.cursorBack);
  EXPECT_EQ(s.model.typedAnswer(1), listed);
}

INSTANTIATE_TEST_SUITE_P(Keys, Typing, ::testing::ValuesIn(kTyping), caseName<TypingCase>);

// Right-to-left type 0: "4" lands in L and lists as " 4"; "7" then fills F, giving "74". Each key
// returns Answer and stores at once.
TEST(Typing, EachKeystrokeIsStoredAtOnce) {
  ModelStage s(kRightToLeft, 0);
  s.startClock();
  EXPECT_EQ(s.play("4"), StageChange::Answer);
  EXPECT_EQ(s.storedAnswer(1), "4");
  EXPECT_EQ(s.model.typedAnswer(1), " 4");
  s.play("7");
  EXPECT_EQ(s.storedAnswer(1), "74");
}

// firstActivation without starting the clock leaves the countdown running, and digits are still
// accepted then.
TEST(Typing, DigitsCanBeTypedDuringTheCountdown) {
  ModelStage s(kLeftToRight, 0);
  s.model.firstActivation(100.0);
  EXPECT_EQ(s.play("3"), StageChange::Answer);
  EXPECT_EQ(s.storedAnswer(1), "3");
}

// Before firstActivation and after leave, keys and question clicks return Nothing and store
// nothing.
TEST(Typing, KeysDoNothingBeforeTheFirstActivationOrAfterTheEnd) {
  ModelStage s(kLeftToRight, 0);
  EXPECT_EQ(s.play("5"), StageChange::Nothing);
  EXPECT_EQ(s.play("\n"), StageChange::Nothing);
  EXPECT_EQ(s.storedAnswer(1), "");
  s.startClock();
  s.model.leave();
  EXPECT_EQ(s.play("5"), StageChange::Nothing);
  EXPECT_EQ(s.model.clickQuestion(3), StageChange::Nothing);
  EXPECT_EQ(s.storedAnswer(1), "");
}

// The cursor stays unlit at first, and a '<' at F does not move it; the first digit lights it.
TEST(Typing, TheCursorIsLitFromItsFirstMoveOn) {
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  EXPECT_FALSE(s.model.cells().cursorLit());  // question 1 as first shown
  s.play("<");
  EXPECT_FALSE(s.model.cells().cursorLit());  // nowhere to go
  s.play("1");
  EXPECT_TRUE(s.model.cells().cursorLit());
}

// Only F..L, here 4..6, accepts a click. Columns 3 and 7 are refused and the cursor stays at 6, so
// "8" fills the last cell.
TEST(Typing, AClickOnAnAnswerCellMovesTheCursorThere) {
  ModelStage s(kLeftToRight, 1);  // F = 4, L = 6
  s.startClock();
  EXPECT_TRUE(s.model.clickAnswerColumn(6));
  EXPECT_EQ(s.model.cells().cursor(), 6);
  EXPECT_FALSE(s.model.clickAnswerColumn(3));
  EXPECT_FALSE(s.model.clickAnswerColumn(7));
  EXPECT_EQ(s.model.cells().cursor(), 6);
  s.play("8");
  EXPECT_EQ(s.model.cells().typed(), "  8");
}

// Question keys: the current question after each sequence, with nothing answered.
struct SwitchCase {
  const char* name;
  const char* keys;
  // The question that is current after the keys.
  int question;
};
// EnterPastTheLast: nine Enters reach question 10, the tenth wraps to 1 because questions are
// unanswered, and the eleventh reaches 2.
const SwitchCase kSwitching[] = {
    {"MinusOnQuestion1DoesNothing", "-", 1},
    {"PlusStopsAt10", "++++++++++++", 10},
    {"PlusThenMinus", "+++-", 3},
    {"EnterMovesOn", "\n", 2},
    {"EnterOn10WithAnUnansweredQuestionGoesTo1", "+++++++++\n", 1},
    {"EnterPastTheLast", "\n\n\n\n\n\n\n\n\n\n\n", 2},
};

class Switching : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switching, CurrentQuestion) {
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  s.play(GetParam().keys);
  EXPECT_EQ(s.model.currentQuestion(), GetParam().question);
}

INSTANTIATE_TEST_SUITE_P(Keys, Switching, ::testing::ValuesIn(kSwitching), caseName<SwitchCase>);

TEST(Switching, KeypadPlusOn10AndMinusOn1ChangeNothing) {
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  EXPECT_EQ(s.play("-"), StageChange::Nothing);
  EXPECT_EQ(s.play("+++++++++"), StageChange::Question);
  EXPECT_EQ(s.play("+"), StageChange::Nothing);
  EXPECT_EQ(s.model.currentQuestion(), 10);
}

// Each question gets "1" and Enter moves on. With all ten answered, Enter on question 10 asks to
// finish instead of moving.
TEST(Switching, EnterWithEveryQuestionAnsweredAsksToFinishAndStays) {
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  for (int n = 1; n <= 10; ++n) {
    s.play("1");
    if (n < 10) {
      EXPECT_EQ(s.play("\n"), StageChange::Question);
    }
  }
  EXPECT_TRUE(s.model.allAnswered());
  EXPECT_EQ(s.play("\n"), StageChange::AskFinish);
  EXPECT_EQ(s.model.currentQuestion(), 10);
}

// With question 10 unanswered, Enter on it wraps to question 1 rather than asking to finish.
TEST(Switching, NineAnswersDoNotAskToFinish) {
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  for (int n = 1; n <= 9; ++n) s.play("1\n");
  EXPECT_FALSE(s.model.allAnswered());
  EXPECT_EQ(s.model.currentQuestion(), 10);
  EXPECT_EQ(s.play("\n"), StageChange::Question);
  EXPECT_EQ(s.model.currentQuestion(), 1);
}

// Coming back to question 1 shows "5 " with the cursor at 4, the cell after the typed digit;
// question 2 keeps its "6".
TEST(Switching, ListClicks) {
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  s.play("5");
  EXPECT_EQ(s.model.clickQuestion(1), StageChange::Nothing);  // the current block
  EXPECT_EQ(s.model.clickQuestion(0), StageChange::Nothing);  // not a block
  EXPECT_EQ(s.model.clickQuestion(11), StageChange::Nothing);
  EXPECT_EQ(s.model.clickQuestion(2), StageChange::Question);
  s.play("6");
  EXPECT_EQ(s.model.clickQuestion(7), StageChange::Question);
  EXPECT_EQ(s.model.currentQuestion(), 7);
  EXPECT_EQ(s.model.cells().typed(), "  ");
  EXPECT_EQ(s.model.clickQuestion(1), StageChange::Question);
  EXPECT_EQ(s.model.cells().typed(), "5 ");
  EXPECT_EQ(s.model.cells().cursor(), 4);
  EXPECT_EQ(s.storedAnswer(2), "6");
}

// Times count from the clock start at 103. "7" at 110.256 gives 7.256, kept as 7.26. The backspace
// at 160.004 gives 57.0. A digit typed during the countdown records 0.0.
TEST(AnswerTimes, LastChangeInSecondsSinceTheClockStarted) {
  ModelStage s(kLeftToRight, 1);
  s.model.firstActivation(100.0);
  s.play("9", 101.5);  // during the countdown
  EXPECT_EQ(s.model.answerChangedAt(1), 0.0);
  ASSERT_TRUE(s.model.countdownTick(103.0));
  s.play("<", 105.0);
  s.play("7", 110.256);
  EXPECT_EQ(s.model.answerChangedAt(1), 7.26);
  s.play("<7", 150.0);  // the same digit over itself changes nothing
  EXPECT_EQ(s.model.answerChangedAt(1), 7.26);
  s.play("<#", 160.004);
  EXPECT_EQ(s.model.answerChangedAt(1), 57.0);
  EXPECT_EQ(s.model.answerChangedAt(2), std::nullopt);
  s.play("+4", 170.0);
  EXPECT_EQ(s.model.answerChangedAt(2), 67.0);
  EXPECT_EQ(s.model.answerChangedAt(1), 57.0);
}

// Type 8 uses 20 markers and cells 11..20, and has a stage time of 1410. Until firstActivation the
// current question is 0 and the clock text is empty.
TEST(SetUp, FollowsTheChoices) {
  ModelStage s(kLeftToRight, 8, 1, "3");
  EXPECT_TRUE(s.model.settingUp());
  EXPECT_FALSE(s.model.rightToLeft());
  EXPECT_EQ(s.model.questionType(), 8);
  EXPECT_FALSE(s.model.timerEnabled());
  EXPECT_EQ(s.model.concentrationTime(), 3);
  EXPECT_EQ(s.model.stageTime(), 1410);
  EXPECT_EQ(s.model.markers().count(), 20);
  EXPECT_EQ(s.model.cells().firstColumn(), 11);
  EXPECT_EQ(s.model.cells().lastColumn(), 20);
  EXPECT_EQ(attributeText(s.model.stageElement(), kStageTimeAttribute), "1410");
  EXPECT_EQ(attributeText(questionElement(s.model.stageElement(), 1), kDividendAttribute).size(), 20u);
  EXPECT_EQ(s.model.currentQuestion(), 0);
  EXPECT_EQ(s.model.clock().shownText(), "");
  EXPECT_TRUE(s.model.firstActivation(50.0));
  EXPECT_EQ(s.model.currentQuestion(), 1);
  EXPECT_EQ(s.model.cells().cursor(), 11);
  EXPECT_EQ(s.model.countdown().text(), "03");
  EXPECT_EQ(s.model.phase(), StagePhase::Concentration);
}

// The countdown, started at 100 from "60", shows "30" at 130. A second activation returns false
// and keeps question 2.
TEST(SetUp, ASecondActivationChangesNothing) {
  ModelStage s(kRightToLeft, 0, 0, "60");
  s.model.firstActivation(100.0);
  s.play("+", 100.0);
  s.model.countdownTick(130.0);
  EXPECT_FALSE(s.model.firstActivation(130.0));
  EXPECT_EQ(s.model.currentQuestion(), 2);
  EXPECT_EQ(s.model.countdown().text(), "30");
}

// setUp with new choices clears the answers, times, markers and clock. Type 2 shows "04:00" as
// remaining, and right-to-left entry starts the cursor at column 8, unlit.
TEST(SetUp, AFreshSetUpForgetsThePreviousStage) {
  ModelStage s(kLeftToRight, 0);
  s.startClock();
  s.play("12+*");
  SettingsChoices choices;
  choices.entryDirection = kRightToLeft;
  choices.questionType = 2;
  choices.concentrationTime = "5";
  s.model.setUp(choices, s.doc, 99);
  EXPECT_TRUE(s.model.settingUp());
  EXPECT_EQ(s.model.typedAnswer(1), "");
  EXPECT_EQ(s.model.answerChangedAt(1), std::nullopt);
  EXPECT_EQ(s.model.markers().count(), 8);
  EXPECT_FALSE(s.model.markers().isSet(0));
  EXPECT_EQ(s.storedAnswer(1), "");
  EXPECT_FALSE(s.model.clock().started());
  EXPECT_FLOAT_EQ(s.model.clock().elapsed(), 0.0f);
  EXPECT_EQ(s.model.clock().shownText(), "04:00");
  EXPECT_TRUE(s.model.clock().showRemaining());
  s.model.firstActivation(0.0);
  EXPECT_EQ(s.model.cells().cursor(), 8);
  EXPECT_FALSE(s.model.cells().cursorLit());
}

}  // namespace
}  // namespace tessarin::testing
