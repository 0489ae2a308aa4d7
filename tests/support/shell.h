// Runs an outside tool, so that a format is checked by code that is not ours.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

// What the command prints.
inline std::string Shell(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
  return output;
}
