/*
 * Writes files into one string and reads them back into a map, from which assets are decoded on
 * request. The constructor checks sizes before it cuts, so a truncated bundle throws instead of
 * yielding a short file.
 */
#include "engine/assets/bundle.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr std::string_view kHeading = "EMBERLINE BUNDLE 1\n";

}  // namespace

std::string Bundle::Pack(const Files& files) {
  std::string bytes(kHeading);
  for (const auto& [name, contents] : files) bytes += fmt::format("{} {}\n{}", contents.size(), name, contents);
  return bytes;
}

Bundle::Bundle(std::string_view bytes) {
  if (!bytes.starts_with(kHeading)) throw std::runtime_error("the data is not an asset bundle");
  bytes.remove_prefix(kHeading.size());
  while (!bytes.empty()) {
    const size_t space = bytes.find(' ');
    const size_t lineEnd = bytes.find('\n');
    size_t size = 0;
    // Compared by subtraction, since adding a huge size to an offset could overflow. A size equal
    // to the remainder would run one byte past the end, as the newline is counted in it.
    if (lineEnd == bytes.npos || space > lineEnd ||
        std::from_chars(bytes.data(), bytes.data() + space, size).ec != std::errc{} || size >= bytes.size() - lineEnd) {
      throw std::runtime_error("the asset bundle is damaged or cut short");
    }
    files[ToLower(bytes.substr(space + 1, lineEnd - space - 1))] = bytes.substr(lineEnd + 1, size);
    bytes.remove_prefix(lineEnd + 1 + size);
  }
}

Asset<Resource> Bundle::Load(std::string_view name, const ResourceType& type) const {
  // Extensions are tried in the type's order, and the first match wins.
  for (const std::string_view extension : Words(type.Extensions)) {
    const auto found = files.find(ToLower(name).append(extension));
    if (found != files.end()) return type.Decode({std::string(name), found->second});
  }
  return nullptr;
}

}  // namespace Engine
