#include "app/start_failure.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/json/json.h"
#include "framework/localisation/localization.h"

namespace App {
namespace {

struct Cause {
  int SystemError;
  const char* Key;
};

// The folder's faults, by the system's number; anything else is told as the last.
constexpr Cause kCauses[] = {
    {EWOULDBLOCK, "UI_STARTFAILURE_INUSE"},  {EACCES, "UI_STARTFAILURE_READONLY"},
    {EROFS, "UI_STARTFAILURE_READONLY"},     {EPERM, "UI_STARTFAILURE_READONLY"},
    {ENOSPC, "UI_STARTFAILURE_FULL"},        {EDQUOT, "UI_STARTFAILURE_FULL"},
    {ENOTDIR, "UI_STARTFAILURE_NOTAFOLDER"}, {EEXIST, "UI_STARTFAILURE_NOTAFOLDER"},
    {EBUSY, "UI_STARTFAILURE_HELD"},         {0, "UI_STARTFAILURE_OTHER"},
};

// The start has no save to read the chosen language from, so it goes by the command line, then by the system.
std::string LanguageOf(const Engine::RuntimeOptions& options) {
  if (!options.Language.empty()) return options.Language;
  using enum VorqPlugin::LanguageEnum;
  const VorqPlugin::LanguageEnum language = VorqPlugin::LanguageOfLocale(options.DeviceLocale);
  return std::string(VorqPlugin::LanguageName(language == zh || language == zht ? language : en));
}

std::string Text(const Engine::RuntimeOptions& options, const std::string& key) {
  const std::optional<std::string> file =
      Engine::ReadFile(options.ContentDir / "resources" / LanguageOf(options) / "ScriptText.json");
  const std::optional<VorqPlugin::JToken> texts = file ? VorqPlugin::JToken::Parse(*file) : std::nullopt;
  return texts ? (*texts)[key].OptString(key) : key;
}

}  // namespace

int TellOfUnusableFolder(const Engine::RuntimeOptions& options, const Engine::StorageError& error,
                         const ErrorWindow& show) {
  const char* key = kCauses[std::size(kCauses) - 1].Key;
  for (const Cause& cause : kCauses) {
    if (cause.SystemError == error.SystemError) key = cause.Key;
  }
  const std::string folder = options.DataDir.string();
  std::string message;
  try {
    message = fmt::format(fmt::runtime(Text(options, key)), folder);
  } catch (const fmt::format_error&) {
    message = error.what();
  }
  Engine::Log::Error("{} ({})", message, error.what());
  show(Text(options, "UI_STARTFAILURE_TITLE"), message);
  return EXIT_FAILURE;
}

}  // namespace App
