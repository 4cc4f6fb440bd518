/*
 * Runs one stage without a user interface. Every setUp overload ends in prepare, which resets the
 * phase, cells, markers, countdown and clock, and then the ten questions are written into the
 * stage document. firstActivation shows question 1 and starts the countdown, countdownTick hands
 * over to the clock at zero, and clockTick tells the caller when to finish. Keys and clicks count
 * only in Concentration and Answering; each answer edit is written into the question's answer
 * attribute and tracked in typed_ and changedAt_.
 */
#include "drill/stage_model.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/number_format.h"
#include "engine/question_generator.h"
#include "engine/random_source.h"
#include "engine/stage_document.h"

namespace tessarin {

namespace {
int concentrationSeconds(const std::string& text) {
  int seconds = kDefaultConcentrationTime;
  // from_chars leaves seconds unchanged when no number can be read, so an empty or non-numeric
  // text, or one with leading blanks, gives kDefaultConcentrationTime; "5x" reads as 5.
  std::from_chars(text.data(), text.data() + text.size(), seconds);
  return seconds;
}
}  // namespace

void StageModel::setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc) {
  setUp(choices, stageDoc, freshStageCode(choices.questionType));
}

void StageModel::setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc, std::uint64_t seed) {
  // Checked before the narrowing cast, so a seed that is too large is rejected rather than cut
  // down to another stage's seed.
  if (seed >= kStageSeedCount) throw std::out_of_range("a stage seed is below 31^6");
  setUp(choices, stageDoc, StageCode{choices.questionType, static_cast<std::uint32_t>(seed)});
}

void StageModel::setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc, const StageCode& code) {
  // The code's question type, not the one in the choices, drives the preparation.
  prepare(choices, code.questionType);
  stageElement_ = generateStage(stageDoc, code);
  code_ = code;
  hasCode_ = true;
}

void StageModel::setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc, int questionType,
                       const std::vector<GivenQuestion>& questions) {
  if (!isQuestionType(questionType)) throw std::out_of_range("question type must be 0 to 8");
  constexpr auto kPlaces = static_cast<std::size_t>(kQuestionsPerStage);
  std::vector<GivenQuestion> asked;
  for (const GivenQuestion& question : questions) {
    if (asked.size() == kPlaces) break;
    // The first occurrence wins and the order is kept; duplicates are found with GivenQuestion's
    // equality.
    if (std::find(asked.begin(), asked.end(), question) == asked.end()) asked.push_back(question);
  }
  prepare(choices, questionType);
  // The places left take fresh questions of the type, none the same as one asked already.
  stageElement_ = generateStageWith(stageDoc, questionType, asked, freshSeed());
  hasCode_ = false;
}

void StageModel::setUp(const SettingsChoices& choices, pugi::xml_document& stageDoc, const StagePlan& plan) {
  switch (plan.kind) {
    case StagePlan::Kind::Fresh:
      setUp(choices, stageDoc);
      return;
    case StagePlan::Kind::Code:
      setUp(choices, stageDoc, plan.code);
      return;
    case StagePlan::Kind::Questions:
      setUp(choices, stageDoc, plan.questionType, plan.questions);
      return;
  }
}

void StageModel::prepare(const SettingsChoices& choices, int questionType) {
  phase_ = StagePhase::SettingUp;
  rightToLeft_ = typesRightToLeft(choices.entryDirection);
  questionType_ = questionType;
  // A timer choice of 0 turns the clock on.
  timerEnabled_ = choices.timer == 0;
  countdown_.reset(concentrationSeconds(choices.concentrationTime));
  timer_.reset(stageTimeForType(questionType_), timerEnabled_);
  currentQuestion_ = 0;
  cells_.reset(questionType_, rightToLeft_);
  // Runs after questionType_ is set, because dividendDigits() reads it.
  markers_.reset(dividendDigits());
  typed_.fill({});
  changedAt_.fill(std::nullopt);
  endedAtTimeLimit_ = false;
}

bool StageModel::firstActivation(double now) {
  if (!settingUp()) return false;
  // Shown while the phase is still SettingUp, so the cells load quietly and the cursor is not lit.
  showQuestion(1);
  countdown_.start(now);
  // Until the clock runs, a finish measures from the countdown's start.
  timer_.setStartReading(now);
  phase_ = StagePhase::Concentration;
  return true;
}

std::string StageModel::answer(int n) const {
  return attributeText(questionElement(stageElement_, n), kAnswerAttribute);
}

bool StageModel::allAnswered() const {
  for (int n = 1; n <= kQuestionsPerStage; ++n)
    if (answer(n).empty()) return false;
  return true;
}

void StageModel::showQuestion(int n) {
  currentQuestion_ = n;
  // settingUp() is true only inside firstActivation, so only that first showing of question 1 is
  // quiet.
  cells_.load(answer(n), settingUp());
  markers_.clear();
}

StageChange StageModel::switchToQuestion(int n) {
  // There is no wrap-around here: KeypadPlus on question 10 asks for 11 and does nothing.
  if (n < 1 || n > kQuestionsPerStage || n == currentQuestion_) return StageChange::Nothing;
  showQuestion(n);
  return StageChange::Question;
}

void StageModel::storeAnswer(double now) {
  const std::size_t i = index(currentQuestion_);
  // The time changes only when the typed text changed; Backspace on an empty cell, for example,
  // keeps it. The attribute is rewritten with the trimmed text in every case.
  if (typed_[i] != cells_.typed()) {
    typed_[i] = cells_.typed();
    changedAt_[i] = timer_.started() ? roundHalfEven(timer_.secondsSinceStart(now), 2) : 0.0;
  }
  setAttributeText(questionElement(stageElement_, currentQuestion_), kAnswerAttribute, cells_.trimmed());
}

StageChange StageModel::typeCharacter(char ch, double now) {
  if (!acceptsKeys() || ch < '0' || ch > '9') return StageChange::Nothing;
  cells_.typeDigit(ch);
  storeAnswer(now);
  return StageChange::Answer;
}

StageChange StageModel::press(StageKey key, double now) {
  if (!acceptsKeys()) return StageChange::Nothing;
  switch (key) {
    case StageKey::Backspace:
      cells_.erase();
      storeAnswer(now);
      return StageChange::Answer;
    case StageKey::Left:
      return cells_.moveLeft() ? StageChange::Cursor : StageChange::Nothing;
    case StageKey::Right:
      return cells_.moveRight() ? StageChange::Cursor : StageChange::Nothing;
    case StageKey::KeypadPlus:
      return switchToQuestion(currentQuestion_ + 1);
    case StageKey::KeypadMinus:
      return switchToQuestion(currentQuestion_ - 1);
    case StageKey::KeypadStar:
      markers_.toggle(-1);
      return StageChange::Markers;
    case StageKey::Enter:
      if (allAnswered()) return StageChange::AskFinish;
      // Enter goes from question 10 back to 1.
      return switchToQuestion(currentQuestion_ == kQuestionsPerStage ? 1 : currentQuestion_ + 1);
  }
  return StageChange::Nothing;
}

bool StageModel::clickAnswerColumn(int column) { return acceptsKeys() && cells_.moveTo(column); }

StageChange StageModel::clickQuestion(int n) { return acceptsKeys() ? switchToQuestion(n) : StageChange::Nothing; }

StageChange StageModel::clickMarker(int index) {
  if (!acceptsKeys() || index < 0 || index >= markers_.count()) return StageChange::Nothing;
  markers_.toggle(index);
  return StageChange::Markers;
}

bool StageModel::countdownTick(double now) {
  if (!countdown_.counting()) return false;
  countdown_.tick(now);
  if (countdown_.counting()) return false;
  // The clock starts at this tick's reading, not at the exact moment the countdown reached zero.
  timer_.start(now);
  phase_ = StagePhase::Answering;
  return true;
}

StageModel::ClockTick StageModel::clockTick(double now, bool boxOpen) {
  // Once the clock has stopped, every tick returns both flags false. A stop at the limit while a
  // box is open is therefore not finished here; it is left to replyOutcome, which finishes on any
  // reply once the clock has stopped.
  if (!timer_.running()) return {};
  ClockTick result;
  result.repaint = timer_.tick(now);
  result.finish = !timer_.running() && !boxOpen;
  return result;
}

ReplyOutcome StageModel::replyOutcome(Confirmation question, bool yes) const {
  return tessarin::replyOutcome(question, yes, timer_.started(), timer_.running());
}

std::optional<float> StageModel::finish(double now) {
  if (phase_ == StagePhase::Finished || phase_ == StagePhase::Left) return std::nullopt;
  phase_ = StagePhase::Finished;
  // Read before this finish stops the clock, so only a stop at the stage time counts.
  endedAtTimeLimit_ = timer_.started() && !timer_.running();
  countdown_.stop();
  timer_.stop();
  timer_.measure(now);
  // The used time is capped at the stage time: 300.2 s elapsed on a 300 s stage records 300.
  return usedTime(timer_.elapsed(), timer_.stageTime());
}

void StageModel::leave() {
  // Leaving after a finish is ignored, so a recorded stage keeps its Finished phase.
  if (phase_ == StagePhase::Finished) return;
  phase_ = StagePhase::Left;
  countdown_.stop();
  timer_.stop();
}

}  // namespace tessarin
