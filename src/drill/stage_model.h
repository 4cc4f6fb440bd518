#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "drill/answer_cells.h"
#include "drill/countdown.h"
#include "drill/ending_rules.h"
#include "drill/marker_row.h"
#include "drill/stage_timer.h"
#include "engine/given_questions.h"
#include "engine/stage_code.h"
#include "facts/drill_facts.h"
#include "settings/settings_choices.h"

namespace tessarin {

// The phases of a stage.
enum class StagePhase {
  SettingUp,      // from the set-up until the first activation
  Concentration,  // the countdown runs
  Answering,      // the clock runs (or has stopped at the stage time while a box was open)
  Finished,       // the used time is recorded; the results take over
  Left,           // the user went back to the start screen
};

// The keys of the answer entry besides the digits.
enum class StageKey { Backspace, Left, Right, KeypadPlus, KeypadMinus, KeypadStar, Enter };

// What a key or a click changed, so the screen knows what to draw again.
enum class StageChange {
  Nothing,
  Answer,     // the answer cells, the stored answer and the list's answer cell
  Cursor,     // the cursor moved
  Question,   // another question is current: its block, its division, cells and markers
  Markers,    // the column markers and their highlighting
  AskFinish,  // Enter with every question answered: ask "Do you want to finish this stage?"
};

// One question given whole, as a practice stage takes it from the journal.
using GivenQuestion = QuestionTexts;

// What a stage plays: a fresh stage of the chosen type, the stage a code names, or given questions.
struct StagePlan {
  enum class Kind { Fresh, Code, Questions };
  Kind kind = Kind::Fresh;
  StageCode code;                        // Code: the stage it names, its type included
  int questionType = 0;                  // Questions: their type
  std::vector<GivenQuestion> questions;  // Questions: at most ten, in the order they are asked

  static StagePlan fresh() { return {}; }
  static StagePlan ofCode(const StageCode& code) {
    StagePlan plan;
    plan.kind = Kind::Code;
    plan.code = code;
    return plan;
  }
  static StagePlan ofQuestions(int questionType, std::vector<GivenQuestion> questions) {
    StagePlan plan;
    plan.kind = Kind::Questions;
    plan.questionType = questionType;
    plan.questions = std::move(questions);
    return plan;
  }
};

// One stage's rules without a user interface. The stage document is the store of the answers:
// every change of an answer cell is written through the model into the question's `cevap`.
// Time readings are monotonic seconds (TimeSource::monotonicSeconds).
class StageModel {
 public:
  // The set-up: reads the four choices, chooses the stage time, generates the ten questions into
  // stageDoc (made by createStageDocument), and prepares the cells, markers, countdown and clock.
  // The questions are those of a fresh stage code of the chosen type (freshStageCode).
  void setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc);
  // The same with a given seed for the chosen type. Throws std::out_of_range for a seed of
  // kStageSeedCount or more (it would have no code).
  void setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc, std::uint64_t seed);
  // The stage a code names: the question type is the code's, whatever the choices say; the
  // direction, the clock and the concentration time come from the choices.
  void setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc, const StageCode& code);
  // A stage of the given questions of a type (a practice stage): they fill the places from
  // question 1 on, in their order; a question given twice is asked once, any past the tenth are
  // left out, and the places left take fresh generated questions of the type, none the same as
  // a given one (generateStageWith). Such a stage has no code. Throws std::out_of_range for a
  // type outside 0..8.
  void setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc, int questionType,
             const std::vector<GivenQuestion>& questions);
  // Whichever of the three a plan names.
  void setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc, const StagePlan& plan);
  // The first activation: question 1 is shown and the countdown starts at `now`. Only once per
  // set-up; false (and nothing done) otherwise.
  bool firstActivation(double now);

  StagePhase phase() const { return phase_; }
  bool settingUp() const { return phase_ == StagePhase::SettingUp; }
  int questionType() const { return questionType_; }
  // The code of the stage set up last (formatStageCode gives its text); meaningful only while
  // hasStageCode() (a stage of given questions has none).
  const StageCode& stageCode() const { return code_; }
  bool hasStageCode() const { return hasCode_; }
  int dividendDigits() const { return tessarin::dividendDigits(questionType_); }
  bool rightToLeft() const { return rightToLeft_; }
  bool timerEnabled() const { return timerEnabled_; }
  int concentrationTime() const { return countdown_.seconds(); }
  int stageTime() const { return timer_.stageTime(); }
  pugi::xml_node stageElement() const { return stageElement_; }

  // The question shown, 1 to 10 (0 before the first activation).
  int currentQuestion() const { return currentQuestion_; }
  const AnswerCells& cells() const { return cells_; }
  const MarkerRow& markers() const { return markers_; }
  // The stored answer of question n (its `cevap`).
  std::string answer(int n) const;
  // Question n's answer as last typed, blanks kept: what the question list shows; "" until typed.
  const std::string& typedAnswer(int n) const { return typed_.at(index(n)); }
  // When question n's answer last changed, in seconds since the clock started (0 for a change
  // before it started), rounded to hundredths; nothing while it has not changed in this stage.
  std::optional<double> answerChangedAt(int n) const { return changedAt_.at(index(n)); }
  // True when every question has an answer.
  bool allAnswered() const;

  // A character typed into the answer cells at `now`: a digit lands in the cursor's cell and is
  // stored at once; any other character is discarded.
  StageChange typeCharacter(char ch, double now);
  // Any other key of the answer entry. Keys do nothing before the first activation and after
  // the stage has ended.
  StageChange press(StageKey key, double now);
  // A click on an answer cell moves the cursor there; false for any other column.
  bool clickAnswerColumn(int column);
  // A click on question n's block in the list: it becomes current unless it already is.
  StageChange clickQuestion(int n);
  // A click on marker `index`.
  StageChange clickMarker(int index);

  const Countdown& countdown() const { return countdown_; }
  const StageTimer& clock() const { return timer_; }
  // One tick of the countdown; true when it reached zero at this tick: the clock starts at `now`.
  bool countdownTick(double now);
  // One tick of the clock, with whether a confirmation box is open now. `repaint`: the clock
  // area's text changed; `finish`: the clock stopped at the stage time and no box is open, so
  // the stage is to be finished now.
  struct ClockTick {
    bool repaint = false;
    bool finish = false;
  };
  ClockTick clockTick(double now, bool boxOpen);
  // A click on the clock.
  void toggleClockMode() { timer_.toggleMode(); }

  // How many ticks the confirmation box waits before answering "No" itself.
  int autoAnswerCount() const { return tessarin::autoAnswerCount(timer_.stageTime(), timer_.elapsed()); }
  // What follows a reply to one of the two questions, as things stand now.
  ReplyOutcome replyOutcome(Confirmation question, bool yes) const;
  // Finishes the stage at `now`: stops the clock, measures and returns the used time to record.
  // Nothing when the stage has already finished or was left.
  std::optional<float> finish(double now);
  // True when the finished stage ended at its time limit: its clock had stopped at the stage
  // time before the finish (at once, or after a box that was open then closed). False for a stage
  // the user finished before the limit, and until a stage is finished.
  bool endedAtTimeLimit() const { return endedAtTimeLimit_; }
  // The user went back: the countdown stops, the stage ends without a used time.
  void leave();

 private:
  void prepare(const SettingsChoices& choices, int questionType);
  static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
  bool acceptsKeys() const { return phase_ == StagePhase::Concentration || phase_ == StagePhase::Answering; }
  void showQuestion(int n);
  StageChange switchToQuestion(int n);
  void storeAnswer(double now);

  StagePhase phase_ = StagePhase::SettingUp;
  int questionType_ = 0;
  StageCode code_;
  bool hasCode_ = false;
  bool rightToLeft_ = false;
  bool timerEnabled_ = false;
  pugi::xml_node stageElement_;
  int currentQuestion_ = 0;
  AnswerCells cells_;
  MarkerRow markers_;
  Countdown countdown_;
  StageTimer timer_;
  std::array<std::string, kQuestionsPerStage> typed_;
  std::array<std::optional<double>, kQuestionsPerStage> changedAt_;
  bool endedAtTimeLimit_ = false;
};

}  // namespace tessarin
