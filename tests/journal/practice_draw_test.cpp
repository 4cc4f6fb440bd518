// The practice draw on small journals: which ten questions are chosen, worked out by hand.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal/practice_draw.h"
#include "journal_test_support.h"

namespace tessarin {
namespace {

// A stage of type 0 ("4 / 2") numbered `id`: question n is (30 + n) x divisor, answered right,
// each answer taking 5 s (changed at 5, 10, ... 50 s) unless changed below.
struct StageSpec {
  std::int64_t id;
  int divisor;
  std::vector<int> wrong = {};       // question numbers answered wrong
  std::vector<int> empty = {};       // question numbers left empty (never changed)
  std::vector<double> seconds = {};  // each question's own time, in question order (5 s when not given)
  std::function<void(StageRecord&)> edit = {};
};

NumberedStage build(const StageSpec& spec) {
  NumberedStage numbered{spec.id, {}};
  StageRecord& stage = numbered.stage;
  stage.figures.questionType = 0;
  double clock = 0.0;
  for (int n = 1; n <= 10; ++n) {
    QuestionRecord& q = stage.questions[static_cast<std::size_t>(n - 1)];
    q.quotient = std::to_string(30 + n);
    q.divisor = std::to_string(spec.divisor);
    q.dividend = std::to_string((30 + n) * spec.divisor);
    const bool wrong = std::find(spec.wrong.begin(), spec.wrong.end(), n) != spec.wrong.end();
    const bool empty = std::find(spec.empty.begin(), spec.empty.end(), n) != spec.empty.end();
    if (empty) continue;
    q.answer = wrong ? "99" : q.quotient;
    q.right = !wrong;
    clock += spec.seconds.empty() ? 5.0 : spec.seconds[static_cast<std::size_t>(n - 1)];
    q.answerChangedAt = clock;
  }
  if (spec.edit) spec.edit(stage);
  return numbered;
}

// A question expected in the draw: the stage and number it comes from (its texts follow from
// them), and its slowness.
struct Drawn {
  PracticeReason reason;
  std::int64_t stageId;
  int number;
  std::optional<double> slowness;
};

struct DrawCase {
  const char* name;
  std::vector<StageSpec> newestFirst;
  std::vector<Drawn> drawn;  // the rest are fresh
  std::optional<double> median;
};

constexpr auto W = PracticeReason::Wrong;
constexpr auto S = PracticeReason::Slow;

const std::vector<DrawCase>& drawCases() {
  static const std::vector<DrawCase> cases = {
      {"AnEmptyJournalLeavesTenFreshPlaces", {}, {}, std::nullopt},
      // Every answer 5 s: the median is 5, none is above it.
      {"NothingWrongAndNothingSlow", {{1, 41}}, {}, 5.0},
      {"WrongAnswersNewestStageFirstThenInQuestionOrder",
       {{2, 42, {2}}, {1, 41, {7, 3}}},
       {{W, 2, 2, 1.0}, {W, 1, 3, 1.0}, {W, 1, 7, 1.0}},
       5.0},
      // Times 4 4 4 12 4 4 6 4 4 8: sorted 4 4 4 4 4 4 4 6 8 12, median (4 + 4) / 2 = 4. Question 5
      // is wrong (4 s: slowness 1); then 12 / 4 = 3, 8 / 4 = 2, 6 / 4 = 1.5.
      {"SlowAnswersAfterTheWrongOnesSlowestFirst",
       {{1, 41, {5}, {}, {4, 4, 4, 12, 4, 4, 6, 4, 4, 8}}},
       {{W, 1, 5, 1.0}, {S, 1, 4, 3.0}, {S, 1, 10, 2.0}, {S, 1, 7, 1.5}},
       4.0},
      // The newer stage plays the older one again (the same questions, divisor 41): question 4 is
      // wrong in both and slow in the older one; it is drawn once. Times: newer all 5, older 5
      // except question 4 (20) and 9 (10): twenty times, eighteen of 5, median 5.
      {"NeverTheSameQuestionTwice",
       {{2, 41, {4}}, {1, 41, {4, 6}, {}, {5, 5, 5, 20, 5, 5, 5, 5, 10, 5}}},
       {{W, 2, 4, 1.0}, {W, 1, 6, 1.0}, {S, 1, 9, 2.0}},
       5.0},
      // The same slowness in two stages: the newer first.
      {"TheSameSlownessTheNewerFirst",
       {{2, 42, {}, {}, {5, 5, 5, 5, 5, 5, 5, 5, 5, 15}}, {1, 41, {}, {}, {15, 5, 5, 5, 5, 5, 5, 5, 5, 5}}},
       {{S, 2, 10, 3.0}, {S, 1, 1, 3.0}},
       5.0},
      {"MoreThanTenWrongTheNewestTen",
       {{2, 42, {1, 2, 3, 4, 5, 6}}, {1, 41, {1, 2, 3, 4, 5, 6}}},
       {{W, 2, 1, 1.0},
        {W, 2, 2, 1.0},
        {W, 2, 3, 1.0},
        {W, 2, 4, 1.0},
        {W, 2, 5, 1.0},
        {W, 2, 6, 1.0},
        {W, 1, 1, 1.0},
        {W, 1, 2, 1.0},
        {W, 1, 3, 1.0},
        {W, 1, 4, 1.0}},
       5.0},
      // Ended at the time limit with questions 6 to 10 empty: they are no mistakes and have no
      // time. Times 5 5 5 5 30: median 5; question 5 is slow (6).
      {"EmptyAnswersAreNeitherWrongNorSlow", {{1, 41, {}, {6, 7, 8, 9, 10}, {5, 5, 5, 5, 30}}}, {{S, 1, 5, 6.0}}, 5.0},
      // A question edited by hand (its dividend is not divisor x quotient) is never drawn, even
      // wrong; an odd number of times (nine, the empty one aside) has the middle one as median.
      {"AQuestionTheProgramCouldNotHaveMadeIsNeverDrawn",
       {{1,
         41,
         {2, 3},
         {10},
         {5, 5, 5, 5, 5, 9, 5, 5, 5},
         [](StageRecord& stage) { stage.questions[1].dividend = "1313"; }}},
       {{W, 1, 3, 1.0}, {S, 1, 6, 1.8}},
       5.0},
  };
  return cases;
}

class PracticeDrawTable : public testing::TestWithParam<DrawCase> {};

TEST_P(PracticeDrawTable, ChoosesTheTenQuestions) {
  const DrawCase& row = GetParam();
  std::vector<NumberedStage> stages;
  for (const StageSpec& spec : row.newestFirst) stages.push_back(build(spec));
  const PracticeDraw draw = drawPractice(stages, 0);
  EXPECT_EQ(draw.medianTime, row.median);
  EXPECT_EQ(draw.fresh, 10 - static_cast<int>(row.drawn.size()));
  for (std::size_t i = 0; i < draw.questions.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const PracticeQuestion& got = draw.questions[i];
    if (i >= row.drawn.size()) {
      EXPECT_EQ(got, PracticeQuestion{});  // a fresh place
      continue;
    }
    const Drawn& want = row.drawn[i];
    const StageSpec& from = *std::find_if(row.newestFirst.begin(), row.newestFirst.end(),
                                          [&](const StageSpec& spec) { return spec.id == want.stageId; });
    EXPECT_EQ(got.reason, want.reason);
    EXPECT_EQ(got.stageId, want.stageId);
    EXPECT_EQ(got.number, want.number);
    EXPECT_EQ(got.quotient, std::to_string(30 + want.number));
    EXPECT_EQ(got.divisor, std::to_string(from.divisor));
    EXPECT_EQ(got.dividend, std::to_string((30 + want.number) * from.divisor));
    ASSERT_TRUE(got.slowness.has_value());
    EXPECT_DOUBLE_EQ(*got.slowness, *want.slowness);
  }
}

INSTANTIATE_TEST_SUITE_P(Journals, PracticeDrawTable, testing::ValuesIn(drawCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PracticeDraw, ReadsTheTypesStagesFromTheJournalNewestFirst) {
  test::TemporaryFolder folder;
  Journal journal(folder.journalFile());
  // The figures of sampleStage (every answer 4.5 s), the questions of the table's stages.
  const auto kept = [](int day, int correct, const StageSpec& spec) {
    StageRecord stage = test::sampleStage(test::decemberDay(day), correct, 10, 60.0f, static_cast<float>(correct));
    stage.questions = build(spec).stage.questions;
    for (std::size_t q = 0; q < stage.questions.size(); ++q) stage.questions[q].answerChangedAt = 4.5 * double(q + 1);
    return stage;
  };
  // Kept newest first: the order is the instant recorded, not the order kept.
  ASSERT_TRUE(journal.record(kept(1, 9, {0, 42, {10}})).kept);
  ASSERT_TRUE(journal.record(kept(0, 8, {0, 41, {9, 10}})).kept);
  StageRecord otherType = kept(2, 0, {0, 43, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
  otherType.figures.questionType = 1;
  ASSERT_TRUE(journal.record(otherType).kept);

  const PracticeDraw draw = loadPracticeDraw(journal, 0);
  EXPECT_EQ(draw.medianTime, 4.5);
  EXPECT_EQ(draw.fresh, 7);
  EXPECT_EQ(draw.questions[0].stageId, 1);
  EXPECT_EQ(draw.questions[0].dividend, "1680");  // 40 x 42
  EXPECT_EQ(draw.questions[1].stageId, 2);
  EXPECT_EQ(draw.questions[1].dividend, "1599");  // 39 x 41
  EXPECT_EQ(draw.questions[2].dividend, "1640");  // 40 x 41
  EXPECT_EQ(draw.questions[3].reason, PracticeReason::Fresh);
  EXPECT_EQ(drawnQuestions(draw),
            (std::vector<QuestionTexts>{{"1680", "42", "40"}, {"1599", "41", "39"}, {"1640", "41", "40"}}));
}

}  // namespace
}  // namespace tessarin
