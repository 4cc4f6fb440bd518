#pragma once
// A stage model on its own stage document, with a fixed seed for the questions.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "drill/stage_model.h"
#include "engine/stage_document.h"

namespace tessarin::testing {

inline constexpr int kRightToLeft = 0;  // set01
inline constexpr int kLeftToRight = 1;

// Names a table's cases after their `name` field.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct ModelStage {
  pugi::xml_document doc;
  StageModel model;

  // set01 direction, set02 type, set03 timer (0 shown), set04 concentration seconds.
  explicit ModelStage(int direction, int type, int timer = 0, const char* concentration = "3") {
    createStageDocument(doc);
    SettingsChoices choices;
    choices.entryDirection = direction;
    choices.questionType = type;
    choices.timer = timer;
    choices.concentrationTime = concentration;
    model.setUp(choices, doc, 1234);
  }

  // The first activation at `countdownStart`, then the countdown's end `concentration` seconds
  // later: the clock starts there. Returns the clock's start.
  double startClock(double countdownStart = 100.0) {
    model.firstActivation(countdownStart);
    const double clockStart = countdownStart + model.concentrationTime();
    model.countdownTick(clockStart);
    return clockStart;
  }

  // Plays keys: digits and other characters as typed, '<' Left, '>' Right, '#' Backspace,
  // '+' and '-' the keypad's plus and minus, '*' the keypad's star, '\n' Enter.
  StageChange play(std::string_view keys, double now = 0.0) {
    StageChange last = StageChange::Nothing;
    for (char k : keys) last = key(k, now);
    return last;
  }

  StageChange key(char k, double now) {
    switch (k) {
      case '<':
        return model.press(StageKey::Left, now);
      case '>':
        return model.press(StageKey::Right, now);
      case '#':
        return model.press(StageKey::Backspace, now);
      case '+':
        return model.press(StageKey::KeypadPlus, now);
      case '-':
        return model.press(StageKey::KeypadMinus, now);
      case '*':
        return model.press(StageKey::KeypadStar, now);
      case '\n':
        return model.press(StageKey::Enter, now);
      default:
        return model.typeCharacter(k, now);
    }
  }

  std::string storedAnswer(int n) const {
    return attributeText(questionElement(stageElementOf(doc), n), kAnswerAttribute);
  }
};

}  // namespace tessarin::testing
