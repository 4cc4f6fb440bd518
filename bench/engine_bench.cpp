// Timings of the engine's hot paths: one multiplication, one generated stage per question
// type, one scoring of a fully answered stage.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/digit_strings.h"
#include "engine/question_generator.h"
#include "engine/scoring.h"
#include "engine/stage_document.h"

namespace {

using namespace tessarin;

// The operands are non-const and pass through DoNotOptimize on each iteration, so the product
// cannot be folded into a constant. Keeping the product the same way stops the call from being
// dropped.
void multiplyTenDigits(benchmark::State& state) {
  std::string first = "9876543210";
  std::string second = "1234567891";
  for (auto _ : state) {
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(second);
    std::string product = multiplyDigitStrings(first, second);
    benchmark::DoNotOptimize(product);
  }
}
BENCHMARK(multiplyTenDigits);

// range(0) is the question type, taken from the Arg values 0, 3 and 8. The document is created
// once, outside the timed loop.
void generateStage(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  pugi::xml_document doc;
  createStageDocument(doc);
  for (auto _ : state) benchmark::DoNotOptimize(generateQuestions(doc, type, stageTimeForType(type)));
}
BENCHMARK(generateStage)->Arg(0)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

// The setup fills type 8's stage with every question's correct answer and a used time written with
// a comma. The same ',' is handed to scoreStage, so only the scoring itself is timed.
void scoreAnsweredStage(benchmark::State& state) {
  pugi::xml_document doc;
  createStageDocument(doc);
  const pugi::xml_node stage = generateQuestions(doc, 8, stageTimeForType(8), 1);
  setAttributeText(stage, kUsedTimeAttribute, "742,18");
  for (int q = 1; q <= kQuestionsPerStage; ++q) {
    const pugi::xml_node question = questionElement(stage, q);
    setAttributeText(question, kAnswerAttribute, attributeText(question, kCorrectAnswerAttribute));
  }
  for (auto _ : state) benchmark::DoNotOptimize(scoreStage(stage, {','}));
}
BENCHMARK(scoreAnsweredStage)->Unit(benchmark::kMicrosecond);

}  // namespace
