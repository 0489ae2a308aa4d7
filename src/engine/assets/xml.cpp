/*
 * Parses a text with pugixml and copies the tree into XmlElements, which then need neither the
 * text nor the parser. Converter visits the elements in document order, which lets it count lines
 * in a single pass. Syntax errors and broken rules alike end in a ContentError that gives file and
 * line.
 */
#include "engine/assets/xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace Engine {
namespace {

constexpr int kDeepest = 100;

class Converter {
 public:
  Converter(std::string_view text, const std::string& file) : text(text), file(file) {}

  // Offsets must be asked for in rising order.
  int LineAt(ptrdiff_t offset) {
    const size_t end = std::clamp<size_t>(offset, counted, text.size());
    line += static_cast<int>(std::count(text.begin() + counted, text.begin() + end, '\n'));
    counted = end;
    return line;
  }

  XmlElement Convert(const pugi::xml_node& node, int depth) {
    XmlElement element{.Name = node.name(), .File = file, .Line = LineAt(node.offset_debug())};
    // The root has depth 0, so depth 100 still passes and 101 fails. This bounds the recursion.
    if (depth > kDeepest) element.Fail("is nested too deeply");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      // pugixml accepts a repeated attribute, and Find would only see the first.
      if (element.Find(attribute.name())) element.Fail(fmt::format("has {} twice", attribute.name()));
      element.Attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
      // CDATA fails here too, while the default parse drops comments and blank text.
      if (child.type() != pugi::node_element) element.Fail("holds stray text");
      element.Children.push_back(Convert(child, depth + 1));
    }
    return element;
  }

 private:
  std::string_view text;
  const std::string& file;
  size_t counted = 0;
  int line = 1;
};

}  // namespace

XmlElement XmlElement::Read(std::string_view text, const std::string& file) {
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  Converter converter(text, file);
  if (!result)
    throw ContentError(fmt::format("{}:{}: {}", file, converter.LineAt(result.offset), result.description()));
  XmlElement root = converter.Convert(document.document_element(), 0);
  // pugixml itself lets a second top-level element through.
  if (document.document_element().next_sibling()) root.Fail("must be the only root");
  return root;
}

void XmlElement::Fail(std::string_view message) const {
  throw ContentError(fmt::format("{}:{}: <{}> {}", File, Line, Name, message));
}

const std::string* XmlElement::Find(std::string_view attribute) const {
  for (const Attribute& candidate : Attributes) {
    if (candidate.Name == attribute) return &candidate.Value;
  }
  return nullptr;
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> attributes) const {
  for (const Attribute& attribute : Attributes) {
    if (std::find(attributes.begin(), attributes.end(), attribute.Name) == attributes.end()) {
      Fail("has no attribute " + attribute.Name);
    }
  }
}

}  // namespace Engine
