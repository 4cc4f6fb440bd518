/*
 * Converts between a stage code (question type and seed) and its nine-character text, and turns a
 * code into a stage. Formatting writes the type value, the version value and six base-31 seed
 * digits, then searches for the check value that makes the weighted sum a multiple of 31. Reading
 * drops separators, upper-cases ASCII letters and maps each character to its alphabet position. It
 * stops at the first unusable character, then refuses, in this order: empty, wrong length, failed
 * check, other version and unknown type, and only then rebuilds the seed. New codes take their
 * seed from freshSeed, and stages are made through generateQuestions with the type's stage time.
 */
#include "engine/stage_code.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/question_generator.h"
#include "engine/random_source.h"
#include "facts/drill_facts.h"
#include "facts/user_text.h"

namespace tessarin {

namespace {

// Positions from 0: 0 is the type, 1 the version, 2 to 7 the seed, 8 the check.
constexpr std::size_t kCodeLength = 9;
constexpr std::size_t kSeedFirst = 2;  // the seed's characters are positions 2..7 (from 0)
constexpr std::size_t kSeedLength = 6;
constexpr std::size_t kCheckPosition = 8;

using CodeValues = std::array<int, kCodeLength>;

// The weighted sum of the check, modulo 31: position i (from 0) weighs i + 1.
int weightedSum(const CodeValues& values) {
  // The largest sum is 45 * 30 = 1350, well within int.
  int sum = 0;
  for (std::size_t i = 0; i < kCodeLength; ++i) sum += static_cast<int>(i + 1) * values[i];
  return sum % kStageCodeRadix;
}

// The alphabet holds capitals only, so a lower-case letter gives -1 unless it was upper-cased
// first.
int valueOf(char c) {
  const std::size_t at = kStageCodeAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Blanks and dashes between the characters of a typed or pasted code, as UTF-8 bytes: what chat
// programs and word processors put in place of a space or a hyphen is taken as one too.
constexpr std::string_view kSeparators[] = {
    " ",
    "-",
    "\t",
    "\n",
    "\r",
    "\xC2\xA0",      // no-break space
    "\xE2\x80\x89",  // thin space
    "\xE2\x80\xAF",  // narrow no-break space
    "\xE2\x80\x90",  // hyphen
    "\xE2\x80\x91",  // non-breaking hyphen
    "\xE2\x80\x92",  // figure dash
    "\xE2\x80\x93",  // en dash
    "\xE2\x80\x94",  // em dash
    "\xE2\x88\x92",  // minus sign
};

// The length of the separator `text` begins with, 0 for none.
std::size_t separatorLength(std::string_view text) {
  // No entry is a prefix of another, so the first match is the only one and the list's order does
  // not matter.
  for (const std::string_view separator : kSeparators)
    if (text.starts_with(separator)) return separator.size();
  return 0;
}

// Only ASCII letters change; bytes of multi-byte UTF-8 characters pass through unchanged and are
// refused later.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

StageCodeReading refused(CodeRefusal refusal, std::string message) {
  return StageCodeReading{std::nullopt, refusal, std::move(message)};
}

// Type 3 with seed 0 has values 3, 8 ('A') and six zeros; 1*3 + 2*8 = 19, and 19 + 9*22 = 217 = 7
// * 31, so the hint shows "5-A222-222R".
std::string exampleHint() {
  return ' ' + fillIn(userText("StageCode", "A stage code looks like %1."), {formatStageCode({3, 0})});
}

}  // namespace

std::string formatStageCode(const StageCode& code) {
  if (!isQuestionType(code.questionType)) throw std::out_of_range("question type must be 0 to 8");
  if (code.seed >= kStageSeedCount) throw std::out_of_range("a stage seed is below 31^6");

  CodeValues values{};
  values[0] = code.questionType;
  values[1] = valueOf(kStageCodeVersion);
  std::uint32_t seed = code.seed;
  // Counts i down from 5 to 0, so the least significant base-31 digit lands at position 7.
  // Example: seed 32 = 1*31 + 1 gives value 1 ('3') at positions 6 and 7 and '2' elsewhere.
  for (std::size_t i = kSeedLength; i-- > 0;) {
    values[kSeedFirst + i] = static_cast<int>(seed % kStageCodeRadix);
    seed /= kStageCodeRadix;
  }
  // The check character's weight is 9; the one value that makes the sum a multiple of 31.
  values[kCheckPosition] = 0;
  while (weightedSum(values) != 0) ++values[kCheckPosition];

  std::string text;
  for (std::size_t i = 0; i < kCodeLength; ++i) {
    // Dashes go before positions 1 and 5, giving the groups T, VSSS and SSSC.
    if (i == 1 || i == 5) text += '-';
    text += kStageCodeAlphabet[static_cast<std::size_t>(values[i])];
  }
  return text;
}

StageCodeReading readStageCode(std::string_view typed) {
  std::string characters;
  // Separators are removed before a character is looked up, so a '-' never reaches the refusal
  // branches.
  while (!typed.empty()) {
    const std::size_t separator = separatorLength(typed);
    if (separator > 0) {
      typed.remove_prefix(separator);
      continue;
    }
    const char c = typed.front();
    typed.remove_prefix(1);
    const char u = upper(c);
    if (valueOf(u) >= 0) {
      characters += u;
      continue;
    }
    // The message quotes `c` as typed, lower case included, and reading stops at this first bad
    // character.
    if (u == '0' || u == 'O' || u == '1' || u == 'I' || u == 'L')
      return refused(CodeRefusal::Character,
                     fillIn(userText("StageCode", "Stage codes have no 0, O, 1, I or L: check the character \"%1\"."),
                            {std::string_view(&c, 1)}) +
                         exampleHint());
    // A printable ASCII character can be quoted; a control byte or part of a multi-byte UTF-8
    // character cannot, so those get the message without the character.
    if (c > ' ' && c <= '~')
      return refused(CodeRefusal::Character, fillIn(userText("StageCode", "\"%1\" is not a character of stage codes."),
                                                    {std::string_view(&c, 1)}) +
                                                 exampleHint());
    return refused(CodeRefusal::Character,
                   userText("StageCode", "This text has a character that stage codes do not use.") + exampleHint());
  }
  if (characters.empty())
    return refused(CodeRefusal::Empty, userText("StageCode", "Type a stage code.") + exampleHint());
  if (characters.size() != kCodeLength)
    return refused(CodeRefusal::Length, fillIn(userText("StageCode", "A stage code has 9 characters, this one has %1."),
                                               {std::to_string(characters.size())}) +
                                            exampleHint());

  CodeValues values{};
  for (std::size_t i = 0; i < kCodeLength; ++i) values[i] = valueOf(characters[i]);
  // The check runs before the version and type tests, so a typo in either of those characters is
  // reported as mistyped.
  if (weightedSum(values) != 0)
    return refused(
        CodeRefusal::Mistyped,
        userText("StageCode",
                 "This stage code is mistyped: a character is wrong or two are swapped. Check it and type it "
                 "again."));
  if (characters[1] != kStageCodeVersion)
    return refused(
        CodeRefusal::NewerVersion,
        userText("StageCode", "This stage code comes from a newer version of Tessarin and cannot be played here."));
  // Values 9 to 30 in the first position pass the check but name no question type.
  if (!isQuestionType(values[0]))
    return refused(
        CodeRefusal::QuestionType,
        userText("StageCode", "This stage code names no question type: its first character must be 2 to 9 or A."));

  // Rebuilds the seed most significant digit first; the largest value, 31^6 - 1, fits in 32 bits.
  std::uint32_t seed = 0;
  for (std::size_t i = 0; i < kSeedLength; ++i)
    seed = seed * kStageCodeRadix + static_cast<std::uint32_t>(values[kSeedFirst + i]);
  return StageCodeReading{StageCode{values[0], seed}, CodeRefusal::None, {}};
}

StageCode freshStageCode(int questionType) {
  if (!isQuestionType(questionType)) throw std::out_of_range("question type must be 0 to 8");
  // The 64-bit seed is reduced modulo 31^6 so that every fresh stage can be written as a code.
  return StageCode{questionType, static_cast<std::uint32_t>(freshSeed() % kStageSeedCount)};
}

pugi::xml_node generateStage(pugi::xml_document& stageDoc, const StageCode& code) {
  return generateQuestions(stageDoc, code.questionType, stageTimeForType(code.questionType), code.seed);
}

}  // namespace tessarin
