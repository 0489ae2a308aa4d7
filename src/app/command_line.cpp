/*
 * Turns the program's arguments into engine options and its errors into exit statuses. The
 * constructor registers the shared options, each with a reader that checks the text and stores it;
 * a program may add its own before it calls Run. The readers run during Run's parse, and the body
 * runs only after all of them have accepted their values.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdio>

#include "engine/assets/parse.h"
#include "engine/net/url_opener.h"

namespace App {
namespace {

using namespace Engine;

void Require(bool isGood, std::string_view text, std::string_view expected) {
  if (!isGood) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

Vec2 ParseSize(std::string_view text) {
  constexpr int kSmallest = 100;
  constexpr int kLargest = 8192;
  const auto sides = Split(text, 'x');
  Require(sides.size() == 2, text, "a size such as 540x960");
  // "540x960" gives (540, 960). "90x960" is refused because its shorter side is under 100, and
  // "540" because it splits into one part.
  const Vec2 size(Parsed<int>(sides[0]), Parsed<int>(sides[1]));
  Require(std::min(size.x, size.y) >= kSmallest && std::max(size.x, size.y) <= kLargest, text,
          fmt::format("between {} and {} pixels each way", kSmallest, kLargest));
  return size;
}

}  // namespace

// The readers keep a reference to `options`, which must therefore outlive the parse.
CommandLine::CommandLine(std::string program, std::string description, RuntimeOptions& options)
    : parser(std::make_unique<CLI::App>(std::move(description), program)) {
  parser->set_version_flag("--version", program + " " EMBERLINE_VERSION);
  Add("--data-dir", "DIR", "The folder of the saved game", [&options](const std::string& text) {
    Require(!text.empty(), text, "a folder");
    options.DataDir = text;
  });
  Add("--lang", "en|zh|zht", "The language to start in, whatever is saved", [&options](const std::string& text) {
    Require(text == "en" || text == "zh" || text == "zht", text, "en, zh or zht");
    options.Language = text;
  });
  Add("--size", "WxH", "The size of the screen, such as 540x960",
      [&options](const std::string& text) { options.ScreenSize = ParseSize(text); });
  Add("--services", "URL", "The root of the web services; offline without it", [&options](const std::string& text) {
    Require(IsWebAddress(text), text, "an http or https address");
    // Trailing slashes are cut, however many there are, so a path can be joined on with one of its
    // own. The address check comes first, so something other than slashes is sure to remain.
    options.ServicesUrl = text.substr(0, text.find_last_not_of('/') + 1);
  });
  parser->add_flag("--tv", options.Television, "Television mode: house adverts, and QR codes in place of a browser");
  parser->add_flag("--dev-board", options.DevBoard, "Open the board that tries each platform service");
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, std::string valueName, std::string help,
                      std::function<void(const std::string&)> read) {
  const auto checked = [name, read = std::move(read)](const std::string& text) {
    try {
      read(text);
    } catch (const std::invalid_argument& error) {
      // A ValidationError is a ParseError, so Run reports a refused value as bad usage, with the
      // option's name, and not as a failure of the body.
      throw CLI::ValidationError(name, error.what());
    }
  };
  parser->add_option_function<std::string>(name, checked, std::move(help))
      ->type_name(std::move(valueName))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->required(!name.starts_with('-'));
}

bool CommandLine::Has(const std::string& name) const { return parser->count(name) > 0; }

int CommandLine::Run(int argc, const char* const* argv, int failure, const std::function<int()>& body) {
  try {
    parser->parse(argc, argv);
    return body();
  } catch (const CLI::Success& request) {
    return parser->exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser->get_name(), error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser->get_name(), error.what());
    return failure;
  }
}

uint64_t ParseWholeNumber(const std::string& text) {
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be digits. "12a" stops at the "a", so *end isn't the string's closing
  // null; an empty text, a minus sign or a number over 64 bits sets the error.
  if (error != std::errc{} || *end) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
  return number;
}

}  // namespace App
