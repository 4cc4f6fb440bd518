#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "engine/stage_code.h"
#include "engine/stage_document.h"
#include "int128_reference.h"

namespace tessarin {
namespace {

// THIS TABLE MUST NEVER BE CHANGED. A stage code is shared between users and kept in journals:
// it has to name the same ten questions in every later version. When a test here fails, the
// program is wrong, not the table; a new way of making questions takes a new version letter.
//
// How the values were obtained: tests/engine/stage_code_reference.py, written apart from the
// program, computed them once. It writes out the 64-bit Mersenne Twister from its published
// definition (checked against the value the C++ standard pins, as the first test below checks
// the library's engine), forms a digit floor(r * n) as (top 24 bits * n) >> 24 in whole
// numbers, multiplies with Python's own whole numbers, and writes the codes with its own check
// character. The cross-checks below (quotient * divisor = dividend on 128-bit numbers, the digit
// counts, the trailing "00") and the hand-worked codes of stage_code_test.cpp check the table
// once more without either program.
struct Question {
  const char* dividend;
  const char* divisor;
  const char* quotient;
};

struct PinnedStage {
  const char* code;
  std::array<Question, 10> questions;
};

// clang-format off
const PinnedStage kPinnedStages[] = {
    {"2-A222-222E",  // type 0, seed 0
     {{
         {"4094", "46", "89"},
         {"3162", "34", "93"},
         {"5332", "62", "86"},
         {"1525", "61", "25"},
         {"1120", "56", "20"},
         {"1029", "21", "49"},
         {"5148", "99", "52"},
         {"2028", "78", "26"},
         {"2376", "54", "44"},
         {"2805", "51", "55"},
     }}},
    {"2-A222-223M",  // type 0, seed 1
     {{
         {"1050", "50", "21"},
         {"2450", "50", "49"},
         {"3444", "42", "82"},
         {"1976", "52", "38"},
         {"1961", "53", "37"},
         {"6308", "83", "76"},
         {"1325", "25", "53"},
         {"4071", "69", "59"},
         {"6804", "84", "81"},
         {"8550", "90", "95"},
     }}},
    {"3-AZZZ-ZZZN",  // type 1, seed 887503680
     {{
         {"128436", "139", "924"},
         {"282318", "633", "446"},
         {"270414", "362", "747"},
         {"502740", "756", "665"},
         {"177089", "947", "187"},
         {"103350", "689", "150"},
         {"107536", "188", "572"},
         {"474572", "476", "997"},
         {"128772", "219", "588"},
         {"281088", "366", "768"},
     }}},
    {"4-A6BQ-524R",  // type 2, seed 123456789
     {{
         {"34955630", "8303", "4210"},
         {"37200124", "6383", "5828"},
         {"26008698", "9403", "2766"},
         {"56116167", "5781", "9707"},
         {"16423984", "2797", "5872"},
         {"73951056", "7962", "9288"},
         {"60873073", "7531", "8083"},
         {"66307901", "7963", "8327"},
         {"44818335", "6285", "7131"},
         {"88430734", "9926", "8909"},
     }}},
    {"5-A2QY-5GJX",  // type 3, seed 20261213
     {{
         {"8214863388", "84092", "97689"},
         {"5889808696", "92408", "63737"},
         {"5992452675", "76725", "78103"},
         {"1018299958", "18553", "54886"},
         {"4484447872", "61136", "73352"},
         {"2120953712", "33224", "63838"},
         {"9102854215", "92855", "98033"},
         {"6965834844", "97854", "71186"},
         {"2151090921", "48111", "44711"},
         {"6170344962", "85234", "72393"},
     }}},
    {"6-A222-2U4D",  // type 4, seed 777
     {{
         {"115544739430", "691690", "167047"},
         {"402074421882", "494354", "813333"},
         {"118678320475", "285233", "416075"},
         {"100410136392", "491763", "204184"},
         {"281639589396", "647242", "435138"},
         {"680839467574", "973202", "699587"},
         {"809587952085", "892221", "907385"},
         {"563623852008", "895208", "629601"},
         {"366726178940", "435755", "841588"},
         {"206318015046", "726477", "283998"},
     }}},
    {"7-A322-222M",  // type 5, seed 28629151
     {{
         {"57695590055507", "6580297", "8767931"},
         {"83053186089918", "9276429", "8953142"},
         {"41246927931755", "5353595", "7704529"},
         {"18899053677372", "2899149", "6518828"},
         {"11484563150544", "1322376", "8684794"},
         {"59586942592125", "6332625", "9409517"},
         {"12730796930410", "6548555", "1944062"},
         {"35221869114075", "3681783", "9566525"},
         {"51141983914050", "9453590", "5409795"},
         {"25392214916784", "3150402", "8059992"},
     }}},
    {"8-AKGE-MDA5",  // type 6, seed 500000000
     {{
         {"2212071580716648", "97723668", "22635986"},
         {"4745307629260605", "72655489", "65312445"},
         {"2855636618589846", "88462998", "32280577"},
         {"1286337479783790", "28298298", "45456355"},
         {"1062342896223420", "51705444", "20546055"},
         {"1123496299323148", "17373812", "64666079"},
         {"8107762603115809", "98930317", "81954277"},
         {"1117000937685950", "21451225", "52071662"},
         {"3910782834807836", "75099988", "52074347"},
         {"6149194716539230", "72257390", "85101257"},
     }}},
    {"9-A222-23DD",  // type 7, seed 42
     {{
         {"311225395978954168", "405668974", "767190532"},
         {"477625396007564336", "643644008", "742064542"},
         {"298553700104008128", "543253736", "549565848"},
         {"288531167837514108", "375316556", "768767493"},
         {"586622652430939284", "768032418", "763799338"},
         {"118165863551540502", "343246053", "344259934"},
         {"308964129435523737", "416920651", "741062187"},
         {"261850673311808084", "311284211", "841194844"},
         {"420732001254547560", "769282446", "546914860"},
         {"138075654069892670", "142035167", "972123010"},
     }}},
    {"A-AZZZ-ZZZ3",  // type 8, seed 887503680
     {{
         {"40424191999510251690", "4374726266", "9240393465"},
         {"10173957167242939840", "1505894720", "6756087947"},
         {"82390197829010526780", "9257588119", "8899747620"},
         {"20532253644031281516", "2672541612", "7682669393"},
         {"22478834479119531712", "2851320916", "7883656432"},
         {"33570324922304114820", "4256847428", "7886194065"},
         {"42279881320810903936", "8186990288", "5164276472"},
         {"30817330671746958540", "7467566530", "4126823718"},
         {"26007947871402602577", "9316961301", "2791462477"},
         {"11927257026860199610", "6191222965", "1926478354"},
     }}},
    {"A-A222-223T",  // type 8, seed 1
     {{
         {"31268469907926369932", "8353158302", "3743311066"},
         {"69775637025299190810", "8457041010", "8250596981"},
         {"44715806108519666786", "5772174986", "7746786301"},
         {"52562717006192890304", "7650127346", "6870829024"},
         {"20593094548231508940", "3452076460", "5965422489"},
         {"42761850880866005332", "9065472554", "4717001858"},
         {"39703460483528863312", "7699773436", "5156445292"},
         {"51483481528613291160", "7421414370", "6937152268"},
         {"53244216953429149863", "9704833667", "5486360589"},
         {"26516178478913722488", "2806261701", "9448932888"},
     }}},
};
// clang-format on

TEST(PinnedStageCodes, TheStandardEngineIsTheOneTheTableWasMadeWith) {
  // The C++ standard pins the 10000th output of a default-constructed std::mt19937_64.
  std::mt19937_64 engine;
  engine.discard(9999);
  EXPECT_EQ(engine(), 9981545732273789042u);
}

TEST(PinnedStageCodes, TheTableHoldsItself) {
  for (const PinnedStage& stage : kPinnedStages) {
    const int type = readStageCode(stage.code).code.value().questionType;
    const std::size_t digits = static_cast<std::size_t>(type) + 2;
    for (const Question& q : stage.questions) {
      SCOPED_TRACE(std::string(stage.code) + ": " + q.dividend + " / " + q.divisor);
      EXPECT_EQ(std::string(q.dividend).size(), 2 * digits);
      EXPECT_EQ(std::string(q.divisor).size(), digits);
      EXPECT_EQ(std::string(q.quotient).size(), digits);
      EXPECT_FALSE(std::string(q.dividend).ends_with("00"));
      EXPECT_TRUE(test::wideFromDigits(q.quotient) * test::wideFromDigits(q.divisor) ==
                  test::wideFromDigits(q.dividend));
    }
  }
}

TEST(PinnedStageCodes, EachCodeGivesItsTenQuestions) {
  bool typeSeen[9] = {};
  for (const PinnedStage& stage : kPinnedStages) {
    const StageCodeReading reading = readStageCode(stage.code);
    ASSERT_TRUE(reading.code) << stage.code << ": " << reading.message;
    typeSeen[reading.code->questionType] = true;
    pugi::xml_document doc;
    createStageDocument(doc);
    const pugi::xml_node element = generateStage(doc, *reading.code);
    for (int n = 1; n <= 10; ++n) {
      const Question& expected = stage.questions[static_cast<std::size_t>(n - 1)];
      const pugi::xml_node question = questionElement(element, n);
      EXPECT_EQ(attributeText(question, kDividendAttribute), expected.dividend) << stage.code << " question " << n;
      EXPECT_EQ(attributeText(question, kDivisorAttribute), expected.divisor) << stage.code << " question " << n;
      EXPECT_EQ(attributeText(question, kCorrectAnswerAttribute), expected.quotient) << stage.code << " question " << n;
    }
  }
  for (int t = 0; t < 9; ++t) EXPECT_TRUE(typeSeen[t]) << "no pinned code of type " << t;
}

}  // namespace
}  // namespace tessarin
