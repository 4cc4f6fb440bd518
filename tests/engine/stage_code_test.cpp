#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/stage_code.h"

namespace tessarin {
namespace {

// Hand-worked codes. A character's value is its place in "23456789ABCDEFGHJKMNPQRSTUVWXYZ"
// ('2' = 0, 'A' = 8, 'E' = 12, 'M' = 18, 'Z' = 30); the nine values weighted 1 to 9 must add up
// to a multiple of 31.
//   type 0, seed 0:      2 A 2 2 2 2 2 2 E  ->  2*8 + 9*12 = 124 = 4 * 31
//   type 0, seed 1:      2 A 2 2 2 2 2 3 M  ->  2*8 + 8*1 + 9*18 = 186 = 6 * 31
//   type 8, seed 31^6-1: A A Z Z Z Z Z Z 3  ->  8 + 2*8 + 30*(3+4+5+6+7+8) + 9*1 = 1023 = 33 * 31
//   type 3, seed 31^5:   5 A 3 2 2 2 2 2 3  ->  3 + 2*8 + 3*1 + 9*1 = 31
TEST(FormatStageCode, WritesTypeVersionSeedAndCheck) {
  const struct {
    StageCode code;
    const char* text;
  } cases[] = {
      {{0, 0}, "2-A222-222E"},
      {{0, 1}, "2-A222-223M"},
      {{8, kStageSeedCount - 1}, "A-AZZZ-ZZZ3"},
      {{3, 28'629'151}, "5-A322-2223"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatStageCode(c.code), c.text);
    const StageCodeReading reading = readStageCode(c.text);
    ASSERT_TRUE(reading.code) << c.text << ": " << reading.message;
    EXPECT_EQ(*reading.code, c.code) << c.text;
    EXPECT_EQ(reading.refusal, CodeRefusal::None);
    EXPECT_EQ(reading.message, "");
  }
}

TEST(FormatStageCode, RefusesWhatHasNoCode) {
  EXPECT_THROW(formatStageCode({-1, 0}), std::out_of_range);
  EXPECT_THROW(formatStageCode({9, 0}), std::out_of_range);
  EXPECT_THROW(formatStageCode({0, kStageSeedCount}), std::out_of_range);
}

TEST(StageCodeAlphabet, HasNoLookalikesAndAPrimeSize) {
  EXPECT_EQ(kStageCodeAlphabet.size(), 31u);
  for (const char c : std::string("01ILO")) EXPECT_EQ(kStageCodeAlphabet.find(c), std::string_view::npos) << c;
  EXPECT_EQ(kStageSeedCount, 31u * 31u * 31u * 31u * 31u * 31u);
}

TEST(ReadStageCode, TakesLowerCaseBlanksAndHyphensAnywhere) {
  const char* typed[] = {
      "2-A222-223M",
      "2a222223m",
      "2 A222 223M",
      "  2-a222-223m  ",
      "2-A-2-2-2-2-2-3-M",
      "2A22\t2223M",
      "--2A222223M--",
      "2-A222-223M\r\n",  // pasted with its line end
      "2\xE2\x80\x93"
      "A222\xE2\x80\x94"
      "223M",  // en dash, em dash (UTF-8)
      "2\xC2\xA0"
      "A222\xE2\x80\xAF"
      "223M",  // no-break space, narrow no-break space
      "2\xE2\x88\x92"
      "A222\xE2\x80\x91"
      "223M",  // minus sign, non-breaking hyphen
  };
  for (const char* text : typed) {
    const StageCodeReading reading = readStageCode(text);
    ASSERT_TRUE(reading.code) << '"' << text << "\": " << reading.message;
    EXPECT_EQ(*reading.code, (StageCode{0, 1})) << text;
  }
}

TEST(ReadStageCode, RefusesWithAReasonAndAMessage) {
  const struct {
    const char* typed;
    CodeRefusal refusal;
    const char* messageStart;
  } cases[] = {
      {"", CodeRefusal::Empty, "Type a stage code."},
      {" - - ", CodeRefusal::Empty, "Type a stage code."},
      {"2-A222-223", CodeRefusal::Length, "A stage code has 9 characters, this one has 8."},
      {"2-A222-223MM", CodeRefusal::Length, "A stage code has 9 characters, this one has 10."},
      {"2-A222-2230", CodeRefusal::Character, "Stage codes have no 0, O, 1, I or L: check the character \"0\"."},
      {"2-A222-223o", CodeRefusal::Character, "Stage codes have no 0, O, 1, I or L: check the character \"o\"."},
      {"2-A222-2l3M", CodeRefusal::Character, "Stage codes have no 0, O, 1, I or L: check the character \"l\"."},
      {"2-A222-1I3M", CodeRefusal::Character, "Stage codes have no 0, O, 1, I or L: check the character \"1\"."},
      {"2-A222_223M", CodeRefusal::Character, "\"_\" is not a character of stage codes."},
      {"2-A222-223\xC3\x89", CodeRefusal::Character, "This text has a character that stage codes do not use."},
      {"2-A222-223\xC2", CodeRefusal::Character, "This text has a character that stage codes do not use."},
      {"2-A222-2\x07"
       "3M",
       CodeRefusal::Character, "This text has a character that stage codes do not use."},
      {"2-A222-223N", CodeRefusal::Mistyped, "This stage code is mistyped"},
      {"2-A222-232M", CodeRefusal::Mistyped, "This stage code is mistyped"},
      // Version 'B' (value 9), with its check: 2*9 + 9*29 = 279 = 9 * 31 ('Y' = 29).
      {"2-B222-222Y", CodeRefusal::NewerVersion, "This stage code comes from a newer version of Tessarin"},
      // Type character 'B' (value 9): 9 + 2*8 + 9*11 = 124 = 4 * 31 ('D' = 11).
      {"B-A222-222D", CodeRefusal::QuestionType, "This stage code names no question type"},
  };
  for (const auto& c : cases) {
    const StageCodeReading reading = readStageCode(c.typed);
    EXPECT_FALSE(reading.code) << c.typed;
    // Plain ASCII, so a stray byte of the typed text never breaks the message's UTF-8.
    EXPECT_TRUE(std::all_of(reading.message.begin(), reading.message.end(), [](char m) {
      return m >= ' ' && m <= '~';
    })) << reading.message;
    EXPECT_EQ(reading.refusal, c.refusal) << c.typed;
    EXPECT_TRUE(reading.message.starts_with(c.messageStart)) << c.typed << ": " << reading.message;
  }
}

// Codes of every type and seeds from both ends and between.
std::vector<std::string> sampleCodes() {
  std::vector<std::string> codes;
  const std::uint32_t seeds[] = {0, 1, 30, 31, 961, 123'456'789, 500'000'000, kStageSeedCount - 1};
  for (int t = 0; t < 9; ++t)
    for (const std::uint32_t seed : seeds) codes.push_back(formatStageCode({t, seed}));
  return codes;
}

// Reading `typed` either refuses it or gives back `original`: a slip never plays another stage.
void expectRefusedOrSame(const std::string& typed, const std::string& original) {
  const StageCodeReading reading = readStageCode(typed);
  if (!reading.code) {
    EXPECT_NE(reading.message, "") << typed;
    return;
  }
  EXPECT_EQ(formatStageCode(*reading.code), original) << "\"" << typed << "\" read as another stage than " << original;
}

TEST(ReadStageCode, RefusesEverySingleChangedCharacter) {
  for (const std::string& code : sampleCodes()) {
    ASSERT_TRUE(readStageCode(code).code) << code;
    // Every byte but NUL in every place of the written code, hyphens included.
    for (std::size_t at = 0; at < code.size(); ++at)
      for (int byte = 1; byte < 256; ++byte) {
        std::string typed = code;
        typed[at] = static_cast<char>(byte);
        expectRefusedOrSame(typed, code);
      }
    // A character of the code changed into another one of the alphabet is always a mistype.
    for (std::size_t at = 0; at < code.size(); ++at) {
      if (code[at] == '-') continue;
      for (const char c : kStageCodeAlphabet) {
        if (c == code[at]) continue;
        std::string typed = code;
        typed[at] = c;
        EXPECT_EQ(readStageCode(typed).refusal, CodeRefusal::Mistyped) << code << " -> " << typed;
      }
    }
  }
}

TEST(ReadStageCode, RefusesEverySwapOfNeighbours) {
  for (const std::string& code : sampleCodes()) {
    // In the written code (a hyphen swapped with a character only moves the hyphen) ...
    for (std::size_t at = 0; at + 1 < code.size(); ++at) {
      std::string typed = code;
      std::swap(typed[at], typed[at + 1]);
      expectRefusedOrSame(typed, code);
    }
    // ... and in the code typed without hyphens, where two different neighbours swapped is a mistype.
    std::string compact;
    for (const char c : code)
      if (c != '-') compact += c;
    for (std::size_t at = 0; at + 1 < compact.size(); ++at) {
      if (compact[at] == compact[at + 1]) continue;
      std::string typed = compact;
      std::swap(typed[at], typed[at + 1]);
      EXPECT_EQ(readStageCode(typed).refusal, CodeRefusal::Mistyped) << code << " -> " << typed;
    }
  }
}

TEST(FreshStageCode, KeepsTheTypeAndDrawsASeedWithACode) {
  for (int t = 0; t < 9; ++t) {
    const StageCode first = freshStageCode(t);
    const StageCode second = freshStageCode(t);
    EXPECT_EQ(first.questionType, t);
    EXPECT_LT(first.seed, kStageSeedCount);
    // Equal by chance once in 887,503,681 draws.
    EXPECT_NE(first.seed, second.seed);
    EXPECT_EQ(*readStageCode(formatStageCode(first)).code, first);
  }
  EXPECT_THROW(freshStageCode(9), std::out_of_range);
}

}  // namespace
}  // namespace tessarin
