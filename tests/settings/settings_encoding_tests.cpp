/*
 * Checks that character references, a DOCTYPE and files in Unicode encodings come through a load
 * and a START store. Each suite writes a settings.xml into a temporary folder, loads it (the file
 * must be used, not replaced by the defaults), stores fixed choices, and compares the saved bytes
 * with the row. `storeAndReadBack` is that shared write, load and store sequence. `encoded` turns
 * the UTF-8 text in this source into the byte form a row asks for.
 */
#include "settings_test_support.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace tessarin::test {
namespace {

// The choices every test here stores; they differ from those in `unicodeBody`, so the saved
// `set01`..`set04` values ("1", "5", "0", "25") show the store happened.
const SettingsChoices storedChoices{1, 5, 0, "25"};

// Uses EXPECT rather than ASSERT, so the saved bytes are still returned for the caller's checks
// when loading or storing misbehaves.
std::string storeAndReadBack(const TemporaryFolder& folder, const std::string& file) {
  folder.writeSettingsFile(file);
  pugi::xml_document settingsDoc;
  EXPECT_FALSE(loadSettings(settingsDoc, folder.path()).defaultsCreated);
  EXPECT_TRUE(storeSettings(settingsDoc, storedChoices, folder.path()));
  return folder.settingsFileBytes();
}

std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  // Each search resumes one byte after the last match, so overlapping matches count: "aa" occurs
  // twice in "aaa". The callers use a count of 1 to mean kept, neither dropped nor duplicated.
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// One row: the unknown content placed inside the root, and the exact text the saved file must
// contain once.
struct KeptText {
  const char* what;
  std::string declaration;  // the file's first line
  std::string unknown;      // unknown content inside the root, as in the file
  std::string saved;        // how the save must write it
};

class SettingsReferences : public testing::TestWithParam<KeptText> {};

// The file's bytes mean characters under the encoding it declares (ISO-8859-9 when it declares
// none); a reference means its character under any of them, so it stays a reference.
TEST_P(SettingsReferences, StayAsWritten) {
  TemporaryFolder folder;
  // The root carries no `Tessarin` element, so START has to add one. With an empty declaration the
  // file starts with a blank line.
  const std::string saved = storeAndReadBack(
      folder, GetParam().declaration + "\n<Ayarlar language=\"1\">\n" + GetParam().unknown + "\n</Ayarlar>\n");
  EXPECT_EQ(occurrences(saved, GetParam().saved), 1U) << saved;
  EXPECT_EQ(saved.find("\xC4\x9E"), std::string::npos) << "Ğ written as UTF-8 bytes";
}

// The rows show what a save rewrites: single-quoted attributes come back double-quoted, and a
// double quote inside one becomes &quot;. Raw bytes stay single bytes, while references and
// predefined entities, &apos; and &gt; included, stay as written.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsReferences,
    testing::Values(KeptText{"decimal references in text", "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>",
                             "<Not>&#286;&#351;&#233;</Not>", "<Not>&#286;&#351;&#233;</Not>"},
                    KeptText{"hexadecimal references in an attribute",
                             "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>", "<Not ad=\"&#x11E;&#x15F;\" />",
                             "<Not ad=\"&#x11E;&#x15F;\" />"},
                    KeptText{"references next to Latin-5 bytes", "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>",
                             "<Not ad='\xDE&#8364;'>\xDE\xFD&#8364;</Not>",
                             "<Not ad=\"\xDE&#8364;\">\xDE\xFD&#8364;</Not>"},
                    KeptText{"no declaration", "", "<Not>&#286;</Not>", "<Not>&#286;</Not>"},
                    KeptText{"declared Latin 1", "<?xml version='1.0' encoding='ISO-8859-1'?>", "<Not>&#286;\xE9</Not>",
                             "<Not>&#286;\xE9</Not>"},
                    KeptText{"predefined entities", "<?xml version=\"1.0\"?>",
                             "<Not a='&quot;&apos;'>&amp;&lt;&gt;&quot;&apos;</Not>",
                             "<Not a=\"&quot;&apos;\">&amp;&lt;&gt;&quot;&apos;</Not>"},
                    KeptText{"a double quote inside single quotes", "<?xml version=\"1.0\"?>", "<Not a='say \"hi\"' />",
                             "<Not a=\"say &quot;hi&quot;\" />"}),
    caseName<KeptText>);

// A DOCTYPE to put before the root, with strings that could only appear if an entity were
// expanded, the outside file were read, or a reference were escaped as plain text ("&amp;x;").
struct DoctypeFile {
  const char* what;
  std::string doctype;
  std::vector<std::string> mustNotAppear;  // what an expansion or a fetch would bring in
};

class SettingsDoctype : public testing::TestWithParam<DoctypeFile> {};

// A DOCTYPE is kept as it stands and nothing it defines is ever expanded or fetched.
TEST_P(SettingsDoctype, SurvivesUnexpandedAndNothingIsFetched) {
  TemporaryFolder folder;
  const std::string outside = "<!ENTITY x \"FROM OUTSIDE\">\n";
  // Defines `x` in a real file, so if the SYSTEM identifier were followed, "FROM OUTSIDE" would
  // reach the saved file.
  std::ofstream(folder.path() / "outside.dtd") << outside;
  // Only the first two rows define `x` and only the third defines `lol3`; in every row the element
  // must be saved character for character.
  const std::string unknown = "<Not ad=\"&x;\">&x; &lol3; ok</Not>";
  const std::string saved = storeAndReadBack(
      folder, "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\n" + GetParam().doctype +
                  "\n<Ayarlar language=\"1\">\n<Tessarin set01=\"0\"/>\n" + unknown + "\n</Ayarlar>\n");

  // Matching the DOCTYPE together with the root's opening shows it is kept once and still stands
  // right before the root.
  EXPECT_EQ(occurrences(saved, GetParam().doctype + "\n<Ayarlar"), 1U) << saved;
  EXPECT_EQ(occurrences(saved, unknown), 1U) << saved;
  // Any expansion shows up: `lol1` alone stands for "lollollollol", and `lol3` for 3×4×4 = 48
  // copies of "lol".
  for (const std::string& expansion : GetParam().mustNotAppear) {
    EXPECT_EQ(occurrences(saved, expansion), 0U) << expansion;
  }
  // Keeps the saved file close to the input's size, whatever an expansion might have added.
  EXPECT_LT(saved.size(), 1024U);
  std::ifstream outsideAfter(folder.path() / "outside.dtd");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outsideAfter), {}), outside);
  // Besides the DTD, only settings.xml remains: nothing fetched or temporary is left.
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"outside.dtd", "settings.xml"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsDoctype,
    testing::Values(DoctypeFile{"internal entity",
                                "<!DOCTYPE Ayarlar [\n<!ENTITY x \"EXPANDED\">\n<!ENTITY % p \"PARAMETER\">\n]>",
                                {"=\"EXPANDED", ">EXPANDED", "&amp;x;"}},
                    DoctypeFile{
                        "outside file", "<!DOCTYPE Ayarlar SYSTEM \"outside.dtd\">", {"FROM OUTSIDE", "&amp;x;"}},
                    DoctypeFile{"entities that multiply",
                                "<!DOCTYPE Ayarlar [<!ENTITY lol \"lol\"><!ENTITY lol1 \"&lol;&lol;&lol;&lol;\">"
                                "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;\"><!ENTITY lol3 \"&lol2;&lol2;&lol2;\">]>",
                                {"lollol", "&amp;lol3;"}}),
    caseName<DoctypeFile>);

// Unicode text of a file, as UTF-8 in this source, encoded as the file holds it.
enum class Unicode { utf8, utf16le, utf16be, utf32le };

// Decodes well-formed UTF-8 by its lead byte: below 0x80 one byte, below 0xE0 two, below 0xF0
// three, else four. `0x7F >> length` masks the lead's payload bits, 0x0F for three bytes. For the
// euro sign, E2 82 AC gives 0x2, then 0x82, then 0x20AC.
std::string encoded(std::string_view utf8, Unicode form) {
  std::vector<char32_t> codePoints;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t value = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t k = 1; k < length; ++k) {
      value = (value << 6U) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
    }
    codePoints.push_back(value);
    i += length;
  }
  std::string bytes;
  // Writes one 16-bit unit, low byte first for little endian and high byte first for big endian.
  const auto unit16 = [&](char32_t unit) {
    const char high = static_cast<char>(unit >> 8U);
    const char low = static_cast<char>(unit & 0xFFU);
    bytes += form == Unicode::utf16le ? std::string{low, high} : std::string{high, low};
  };
  switch (form) {
    case Unicode::utf8:
      // UTF-8 needs only the byte order mark; the text is already in that form.
      return "\xEF\xBB\xBF" + std::string(utf8);
    case Unicode::utf16le:
    case Unicode::utf16be:
      unit16(0xFEFF);
      for (const char32_t c : codePoints) {
        // Code points above 0xFFFF become surrogate pairs: U+1D11E minus 0x10000 is 0xD11E, giving
        // 0xD800 + 0x34 = 0xD834 and 0xDC00 + 0x11E = 0xDD1E.
        if (c >= 0x10000) {
          unit16(0xD800 + ((c - 0x10000) >> 10U));
          unit16(0xDC00 + ((c - 0x10000) & 0x3FFU));
        } else {
          unit16(c);
        }
      }
      return bytes;
    case Unicode::utf32le:
      // The byte order mark goes in as a code point, so it too is written as four bytes, low byte
      // first.
      codePoints.insert(codePoints.begin(), 0xFEFF);
      for (const char32_t c : codePoints) {
        for (int shift = 0; shift < 32; shift += 8) {
          bytes += static_cast<char>((c >> static_cast<unsigned>(shift)) & 0xFFU);
        }
      }
      return bytes;
  }
  return bytes;
}

// `declaration`, `comment` and `unicodeBody` are joined as UTF-8 and encoded whole in `form`;
// `saved` is compared with the stored file byte for byte.
struct UnicodeFile {
  const char* what;
  Unicode form;
  std::string declaration;  // the file's first line, UTF-8 here
  std::string comment;      // a comment before the root, UTF-8 here
  std::string saved;        // the whole saved file, byte for byte
};

// Its `Tessarin` holds the choices 0, 7, 1, "15" that the test reads after loading. The root's
// attribute name and the unknown element carry non-ASCII text, including a character beyond 16
// bits and an existing &#8364; reference.
const std::string unicodeBody =
    "<Ayarlar language=\"1\" \xC5\x9F"
    "ehir=\"\xC4\xB0zmir\">\n"
    "  <Tessarin set01=\"0\" set02=\"7\" set03=\"1\" set04=\"15\"/>\n"
    "  <Bilinmeyen ad=\"\xC4\x9E\xC3\xBCz \xE2\x82\xAC\">\xC5\x9E\xC4\xB1k \xC4\x9F \xE2\x82\xAC &#8364; "
    "\xF0\x9D\x84\x9E</Bilinmeyen>\n"
    "</Ayarlar>\n";

// The same document in ISO-8859-9, references for what it cannot hold, as the program writes it.
const std::string latin5Body =
    "<Ayarlar language=\"1\" \xFE"
    "ehir=\"\xDDzmir\">\n"
    "\t<Tessarin set01=\"1\" set02=\"5\" set03=\"0\" set04=\"25\" />\n"
    "\t<Bilinmeyen ad=\"\xD0\xFCz &#8364;\">\xDE\xFDk \xF0 &#8364; &#8364; &#119070;</Bilinmeyen>\n"
    "</Ayarlar>\n";

const std::string usualDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\n";

class SettingsUnicodeFile : public testing::TestWithParam<UnicodeFile> {};

TEST_P(SettingsUnicodeFile, IsReadWithItsChoicesAndSavedInTheUsualEncoding) {
  const UnicodeFile& row = GetParam();
  TemporaryFolder folder;
  // Encoding happens after joining, so the byte order mark comes before the declaration.
  folder.writeSettingsFile(encoded(row.declaration + row.comment + unicodeBody, row.form));
  pugi::xml_document settingsDoc;
  ASSERT_FALSE(loadSettings(settingsDoc, folder.path()).defaultsCreated);
  // The choices are read from the file, which shows the encoded file was decoded rather than
  // replaced.
  EXPECT_EQ(readSettings(settingsDoc), (SettingsChoices{0, 7, 1, "15"}));
  ASSERT_TRUE(storeSettings(settingsDoc, storedChoices, folder.path()));
  EXPECT_EQ(folder.settingsFileBytes(), row.saved);

  pugi::xml_document nextStart;
  ASSERT_FALSE(loadSettings(nextStart, folder.path()).defaultsCreated);
  EXPECT_EQ(readSettings(nextStart), storedChoices);
}

// Every expected file begins with the declaration and has no byte order mark. It declares
// iso-8859-9 whatever was declared or left out, keeps `standalone` (now double-quoted), and
// indents with tabs instead of the two spaces in `unicodeBody`.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsUnicodeFile,
    testing::Values(
        UnicodeFile{"UTF-16 little endian", Unicode::utf16le, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n", "",
                    usualDeclaration + latin5Body},
        UnicodeFile{"UTF-16 big endian", Unicode::utf16be, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n",
                    "<!-- yorum -->\n", usualDeclaration + "<!-- yorum -->\n" + latin5Body},
        UnicodeFile{"UTF-8 with a byte order mark", Unicode::utf8,
                    "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n", "",
                    "<?xml version=\"1.0\" encoding=\"iso-8859-9\" standalone=\"yes\"?>\n" + latin5Body},
        UnicodeFile{"UTF-32 little endian", Unicode::utf32le, "<?xml version=\"1.0\"?>\n", "",
                    usualDeclaration + latin5Body},
        UnicodeFile{"UTF-16 without a declaration", Unicode::utf16le, "", "", usualDeclaration + latin5Body},
        // A comment cannot hold a reference: the file stays UTF-8 and says so.
        UnicodeFile{"euro sign in a comment", Unicode::utf16le, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n",
                    "<!-- \xE2\x82\xAC -->\n",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- \xE2\x82\xAC -->\n"
                    "<Ayarlar language=\"1\" \xC5\x9F"
                    "ehir=\"\xC4\xB0zmir\">\n"
                    "\t<Tessarin set01=\"1\" set02=\"5\" set03=\"0\" set04=\"25\" />\n"
                    "\t<Bilinmeyen ad=\"\xC4\x9E\xC3\xBCz \xE2\x82\xAC\">\xC5\x9E\xC4\xB1k \xC4\x9F \xE2\x82\xAC "
                    "&#8364; \xF0\x9D\x84\x9E</Bilinmeyen>\n</Ayarlar>\n"}),
    caseName<UnicodeFile>);

}  // namespace
}  // namespace tessarin::test
