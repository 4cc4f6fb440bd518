#include "settings/settings_text.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace tessarin {
namespace {

// Walks the tree without recursion, so that no nesting depth can exhaust the stack, and keeps
// the layout the file always had: a node that is not text starts on a new line, indented by its
// depth; text stays glued to what surrounds it.
class SettingsTextWriter {
 public:
  explicit SettingsTextWriter(const SettingsTextSink& sink) : sink_(sink), buffer_(chunkSize) {}

  bool write(const pugi::xml_document& settingsDoc) {
    pugi::xml_node node = settingsDoc.first_child();
    unsigned depth = 0;
    while (node && ok_) {
      if (depth == settingsIndentedDepth) {
        writeUnindented(node);
      } else if (writeNodeStart(node, depth)) {
        node = node.first_child();
        ++depth;
        continue;
      }
      while (depth > 0 && !node.next_sibling()) {
        node = node.parent();
        --depth;
        writeEndTag(node, depth);
      }
      node = node.next_sibling();
    }
    if (breakPending_) {
      put("\n");
    }
    flush();
    return ok_;
  }

 private:
  static constexpr std::size_t chunkSize = std::size_t{64} * 1024;

  // A node below the indented depth with all it holds, in one line, by the XML library's own
  // writer (values as they stand, empty elements as `<x/>`).
  void writeUnindented(const pugi::xml_node& node) {
    class Forward final : public pugi::xml_writer {
     public:
      explicit Forward(SettingsTextWriter& to) : to_(to) {}
      void write(const void* data, std::size_t size) override {
        to_.put(std::string_view(static_cast<const char*>(data), size));
      }

     private:
      SettingsTextWriter& to_;
    } forward(*this);
    node.print(forward, "", pugi::format_raw | pugi::format_no_escapes, pugi::encoding_utf8);
    const bool text = node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
    breakPending_ = !text;
    indentPending_ = !text;
  }

  // Writes the node up to its children; true when the children follow.
  bool writeNodeStart(const pugi::xml_node& node, unsigned depth) {
    switch (node.type()) {
      case pugi::node_pcdata:
        put(node.value());
        breakPending_ = false;
        indentPending_ = false;
        return false;
      case pugi::node_cdata:
        writeCdata(node.value());
        breakPending_ = false;
        indentPending_ = false;
        return false;
      default:
        break;
    }
    startLine(depth);
    breakPending_ = true;
    indentPending_ = true;
    switch (node.type()) {
      case pugi::node_element:
        put("<");
        put(nameOf(node.name()));
        writeAttributes(node);
        if (node.first_child()) {
          put(">");
          return true;
        }
        put(" />");
        return false;
      case pugi::node_comment:
        writeComment(node.value());
        return false;
      case pugi::node_pi:
        put("<?");
        put(node.name());
        if (hasValue(node)) {
          put(" ");
          writeInstruction(node.value());
        }
        put("?>");
        return false;
      case pugi::node_declaration:
        put("<?");
        put(node.name());
        writeAttributes(node);
        put("?>");
        return false;
      case pugi::node_doctype:
        put("<!DOCTYPE");
        if (hasValue(node)) {
          put(" ");
          put(node.value());
        }
        put(">");
        return false;
      default:
        return false;
    }
  }

  void writeEndTag(const pugi::xml_node& element, unsigned depth) {
    startLine(depth);
    put("</");
    put(nameOf(element.name()));
    put(">");
    breakPending_ = true;
    indentPending_ = true;
  }

  // The line break and indentation owed before a node that is not text.
  void startLine(unsigned depth) {
    if (breakPending_) {
      put("\n");
    }
    if (indentPending_) {
      for (unsigned level = 0; level < depth; ++level) {
        put("\t");
      }
    }
  }

  void writeAttributes(const pugi::xml_node& node) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      put(" ");
      put(nameOf(attribute.name()));
      put("=\"");
      put(attribute.value());
      put("\"");
    }
  }

  // A comment may not hold "--" nor end in "-": a space goes between.
  void writeComment(std::string_view text) {
    put("<!--");
    for (std::size_t i = 0; i < text.size(); ++i) {
      put(text.substr(i, 1));
      if (text[i] == '-' && (i + 1 == text.size() || text[i + 1] == '-')) {
        put(" ");
      }
    }
    put("-->");
  }

  // "?>" would end the instruction early.
  void writeInstruction(std::string_view text) {
    for (std::size_t end = text.find("?>"); end != std::string_view::npos; end = text.find("?>")) {
      put(text.substr(0, end));
      put("? >");
      text.remove_prefix(end + 2);
    }
    put(text);
  }

  // "]]>" would end the section early: it is split across two sections.
  void writeCdata(std::string_view text) {
    std::size_t end = text.find("]]>");
    while (end != std::string_view::npos) {
      put("<![CDATA[");
      put(text.substr(0, end + 2));
      put("]]>");
      text.remove_prefix(end + 2);
      end = text.find("]]>");
    }
    put("<![CDATA[");
    put(text);
    put("]]>");
  }

  // Whether the node has a value at all, if only an empty one (`<?p ?>` rather than `<?p?>`). A
  // node without one answers the library's shared empty text, the same as an empty handle does.
  static bool hasValue(const pugi::xml_node& node) { return node.value() != pugi::xml_node().value(); }

  static std::string_view nameOf(const char* name) { return *name != '\0' ? name : ":anonymous"; }

  void put(std::string_view text) {
    if (text.size() > chunkSize - used_) {
      flush();
      if (text.size() > chunkSize) {
        ok_ = ok_ && sink_(text);
        return;
      }
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }

  void flush() {
    if (ok_ && used_ > 0) {
      ok_ = sink_(std::string_view(buffer_.data(), used_));
    }
    used_ = 0;
  }

  const SettingsTextSink& sink_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  bool ok_ = true;
  bool breakPending_ = false;  // a line break is owed before the next node that is not text
  bool indentPending_ = true;  // so is the indentation
};

}  // namespace

bool writeSettingsText(const pugi::xml_document& settingsDoc, const SettingsTextSink& sink) {
  return SettingsTextWriter(sink).write(settingsDoc);
}

std::string settingsText(const pugi::xml_document& settingsDoc) {
  std::string text;
  writeSettingsText(settingsDoc, [&text](std::string_view piece) {
    text.append(piece);
    return true;
  });
  return text;
}

}  // namespace tessarin
