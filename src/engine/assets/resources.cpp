/*
 * Finds assets by path regardless of case, decodes them and keeps the results. A Library lists the
 * resource folder once, when it is constructed; Load looks in its cache before reading, and
 * Provide adds or replaces files in the same list. An asset that is already loaded stays as it is
 * when its file is replaced later.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Library {
  struct File {
    std::string name;
    // When set, these bytes are used instead of the file on disk.
    std::optional<std::string> provided;
  };

  Library() : folder(Runtime::Get().Options().ContentDir / "resources") {
    // One more than the folder's length, to drop the separator as well.
    const size_t prefix = folder.native().size() + 1;
    // With an error code, a missing folder gives an empty library instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : fs::recursive_directory_iterator(folder, noFolder)) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().native().substr(prefix);
      files[ToLower(name)] = {name};
    }
  }

  Asset<Resource> Read(const std::string& lowerPath, const ResourceType& type) const {
    for (const std::string_view extension : Words(type.Extensions)) {
      const auto found = files.find(lowerPath + std::string(extension));
      if (found == files.end()) continue;
      const File& file = found->second;
      std::optional<std::string> bytes = file.provided ? file.provided : ReadFile(folder / file.name);
      if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", (folder / file.name).native()));
      // Hands on the path as the file spells it, without the extension: a request for "kit/panel"
      // that finds "Kit/Panel.xml" passes "Kit/Panel".
      return type.Decode({file.name.substr(0, lowerPath.size()), std::move(*bytes)});
    }
    return nullptr;
  }

  fs::path folder;
  std::unordered_map<std::string, File> files;  // By lower-case name.
  std::unordered_map<std::type_index, std::unordered_map<std::string, Asset<Resource>>> loaded;
};

}  // namespace

Asset<TextAsset> TextAsset::Decode(ResourceData data) {
  auto asset = std::make_shared<TextAsset>();
  asset->Text = std::move(data.Bytes);
  return asset;
}

namespace Resources {

Asset<Resource> Load(std::string_view path, const ResourceType& type) {
  Library& library = PerRun<Library>();
  // The cache is separate for each class, so one path can be loaded as two types.
  auto& loaded = library.loaded[*type.Class];
  const std::string key = ToLower(path);
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  Asset<Resource> asset = type.Find ? type.Find(path) : library.Read(key, type);
  // A miss is not remembered, so a file provided later can still be found.
  if (asset) loaded[key] = asset;
  return asset;
}

void ThrowMissing(std::string_view path, const std::type_info& type) {
  throw std::runtime_error(fmt::format("there is no {} \"{}\"", NameOfType(type), path));
}

std::vector<std::string> List(std::string_view prefix, std::string_view extension) {
  const std::string start = ToLower(prefix);
  std::vector<std::string> paths;
  for (const auto& [key, file] : PerRun<Library>().files) {
    // Keys are lower case, so `extension` must be too; `prefix` may be in any case.
    if (key.starts_with(start) && key.ends_with(extension)) {
      paths.push_back(file.name.substr(0, key.size() - extension.size()));
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void Provide(std::string fileName, std::string bytes) {
  PerRun<Library>().files[ToLower(fileName)] = {fileName, std::move(bytes)};
}

fs::path StreamingAssetPath(std::string_view name) { return Runtime::Get().Options().ContentDir / "streaming" / name; }

}  // namespace Resources
}  // namespace Engine
