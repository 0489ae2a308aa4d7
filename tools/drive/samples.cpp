/*
 * Keeps a table from template path to the function that shows it, filled by Sample objects as they
 * are constructed and read when a screen is opened.
 */
#include "drive/samples.h"

#include <map>

#include "engine/assets/template.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"

namespace Drive {
namespace {

using namespace Engine;

// Static inside the function, so the table exists even when a Sample in another source file is
// constructed first.
std::map<std::string, void (*)()>& Samples() {
  static std::map<std::string, void (*)()> samples;
  return samples;
}

}  // namespace

Sample::Sample(std::string templatePath, void (*open)()) { Samples()[std::move(templatePath)] = open; }

std::vector<std::string> ScreenTemplates() {
  std::vector<std::string> paths;
  for (const auto& [path, open] : Samples()) paths.push_back(path);
  return paths;
}

void OpenSample(std::string_view templatePath) {
  const std::string wanted = ToLower(templatePath);
  for (const auto& [path, open] : Samples()) {
    if (ToLower(path) == wanted || ToLower(path) == "ui/" + wanted) return open();
  }
  // Without a sample, the lower-case path under "UI/" is tried before the path as given, which
  // must exist.
  auto found = Resources::Load<Template>("UI/" + wanted);
  if (!found) found = Resources::Require<Template>(templatePath);
  found->Instantiate(Scenes::Find("Canvas"));
}

}  // namespace Drive
