// An XML document as plain elements and attributes that know where they were written.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/parse.h"

namespace Engine {

// A fault in a content file. The message begins with the file and the line.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct XmlElement {
  struct Attribute {
    std::string Name;
    std::string Value;
  };

  // Returns the root element. Text between elements is an error.
  static XmlElement Read(std::string_view text, const std::string& file);

  [[noreturn]] void Fail(std::string_view message) const;

  const std::string* Find(std::string_view attribute) const;
  void AllowOnly(std::initializer_list<std::string_view> attributes) const;

  template <class T>
  T Get(std::string_view attribute, T value) const {
    if (const std::string* text = Find(attribute)) Checked(attribute, [&] { Parse(*text, value); });
    return value;
  }

  template <class T>
  T Require(std::string_view attribute) const {
    if (!Find(attribute)) Fail("needs " + std::string(attribute));
    return Get(attribute, T{});
  }

  // Runs a step that reads an attribute, and gives any error the place of that attribute.
  template <class Step>
  void Checked(std::string_view attribute, Step step) const {
    try {
      step();
    } catch (const std::exception& error) {
      Fail(std::string(attribute) + ": " + error.what());
    }
  }

  std::string Name;
  std::vector<Attribute> Attributes;
  std::vector<XmlElement> Children;
  std::string File;
  int Line = 0;
};

}  // namespace Engine
