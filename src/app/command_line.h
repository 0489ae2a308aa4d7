// The options that the game and the driver share, and room for a program's own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime.h"

namespace CLI {
class App;
}

namespace App {

class CommandLine {
 public:
  static constexpr int kBadUsage = 2;

  // Parse fills `options` from --data-dir, --lang, --size, --services, --tv and --dev-board.
  CommandLine(std::string program, std::string description, Engine::RuntimeOptions& options);
  ~CommandLine();

  // A name without dashes is a required argument. `read` refuses a value by throwing std::invalid_argument.
  void Add(const std::string& name, std::string valueName, std::string help,
           std::function<void(const std::string&)> read);

  // Parses the arguments and returns the result of `body`, unless they only ask for help or the version. A bad option,
  // or an exception from `body`, is one line on standard error and the status kBadUsage or `failure`.
  int Run(int argc, const char* const* argv, int failure, const std::function<int()>& body);

  bool Has(const std::string& name) const;

 private:
  std::unique_ptr<CLI::App> parser;
};

// For the `read` of an option.
uint64_t ParseWholeNumber(const std::string& text);

}  // namespace App
