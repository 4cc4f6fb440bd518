#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace tessarin {

// The encoding settings.xml is written in and declares.
inline constexpr const char* usualSettingsEncoding = "iso-8859-9";

// Whether the bytes start with a byte-order mark of UTF-8, UTF-16 or UTF-32, which says how the
// file is encoded whatever its declaration says.
bool startsWithByteOrderMark(std::string_view bytes);

// Brings a document read from a Unicode file, whose text is now UTF-8, into the usual encoding
// ISO-8859-9: characters it holds become its bytes, the others in text and attribute values
// become character references (`&#8364;`), and the declaration says iso-8859-9 (one is added
// when the file had none). Where a character outside ISO-8859-9 stands where no reference may
// (a name, a comment, a CDATA section, ...), or the text is not valid UTF-8, the document is
// left in UTF-8 and its declaration says UTF-8 instead, so that nothing changes its meaning.
void convertToUsualEncoding(pugi::xml_document& settingsDoc);

}  // namespace tessarin
