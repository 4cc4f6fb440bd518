#pragma once
// Stage codes: a short text that names a stage's ten questions, such as "4-ADYK-U9JA".
//
// A code is nine characters, written in three groups as T-VSSS-SSSC:
//   T    the question type: the divisor's digit count, '2' to '9', then 'A' for ten digits
//        (so the character is kStageCodeAlphabet[t] for type t);
//   V    the version of the rule that turns a code into questions ('A' for the rule below);
//   S..S the seed, six characters, a number below 31^6 written most significant first;
//   C    the check character.
// Each character stands for its position in kStageCodeAlphabet (0 to 30).
//
// Version 'A': the stage of type t and seed s is what generateQuestions(doc, t,
// stageTimeForType(t), s) makes: std::mt19937_64 seeded with s, each output's top 24 bits
// times 2^-24 as the value r in [0, 1), a digit floor(r * 9) + 1 or floor(r * 10). Every step
// is an exactly specified operation, so a code means the same questions on every build,
// machine, locale and time zone. A later change to how questions are made takes a new version
// letter and keeps this one playable.
//
// The check: with v1..v9 the values of the nine characters (v9 the check character), the
// weighted sum 1*v1 + 2*v2 + ... + 9*v9 is a multiple of 31. Because 31 is prime and every
// weight is 1 to 9, changing one character by d changes the sum by weight * d, which is never
// a multiple of 31; swapping two neighbours a and b changes it by a - b, never a multiple of
// 31 either. So every single changed character and every swap of two neighbouring characters
// is refused, never read as another stage.

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace tessarin {

// The 31 characters of a code: the digits 2 to 9 and the capital letters without I, L and O.
// Leaving out 0, 1, I, L and O means no character can be taken for another when a code is read
// from a screen, written down or read aloud (0/O and 1/I/L look alike in many fonts and hands);
// lower case is accepted when typed. 31 characters, a prime, carry the check above; the
// remaining pairs that can look alike in some hands (5/S, 2/Z, 8/B, U/V) are each a single
// changed character, which the check refuses.
inline constexpr std::string_view kStageCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int kStageCodeRadix = 31;
// The version letter of the codes this build makes and plays.
inline constexpr char kStageCodeVersion = 'A';
// Seeds are 0 to kStageSeedCount - 1 (31^6 = 887,503,681).
inline constexpr std::uint32_t kStageSeedCount = 887'503'681;

// What a code names: a question type (0 to 8) and a seed below kStageSeedCount.
struct StageCode {
  int questionType = 0;
  std::uint32_t seed = 0;

  bool operator==(const StageCode&) const = default;
};

// The code's text, "T-VSSS-SSSC" in capitals. Throws std::out_of_range for a type outside 0..8
// or a seed of kStageSeedCount or more.
std::string formatStageCode(const StageCode& code);

// Why a typed text is not a code this program can play.
enum class CodeRefusal {
  None,
  Empty,         // nothing but blanks and hyphens
  Length,        // not nine characters once blanks and hyphens are left out
  Character,     // a character outside the alphabet
  Mistyped,      // the check fails: a character changed or two swapped
  NewerVersion,  // a version letter this build does not know
  QuestionType,  // the first character names no question type
};

// The result of reading a typed code: the code, or why it was refused and a message for the user.
struct StageCodeReading {
  std::optional<StageCode> code;
  CodeRefusal refusal = CodeRefusal::None;
  std::string message;  // empty when the code was read
};

// Reads a typed code (UTF-8). Lower case is taken as upper case; blanks, line ends and hyphens
// anywhere are left out, dashes and the no-break and thin spaces of chat programs as well, so
// "4adyk u9ja" reads as "4-ADYK-U9JA". Anything else is refused with a message that
// says what to check; a mistyped code is never read as another stage.
StageCodeReading readStageCode(std::string_view typed);

// A new stage of type t with a fresh seed (from freshSeed), so that it too has a code.
StageCode freshStageCode(int questionType);

// Generates the stage a code names into a document made by createStageDocument, with the stage
// time of its question type; returns the stage element (as generateQuestions does).
pugi::xml_node generateStage(pugi::xml_document& stageDoc, const StageCode& code);

}  // namespace tessarin
