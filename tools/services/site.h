// A small web site on loopback. Its handlers run one at a time, and what they change in the records is on disk before
// the reply is sent.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/json/json.h"

namespace Services {

using namespace VorqPlugin;

struct Request {
  // Of the form or the query; empty when absent.
  std::string Field(const std::string& name) const;

  std::multimap<std::string, std::string> Fields;
  std::string Body;
};

struct Reply {
  Reply(const JObject& json) : Body(json.ToString()) {}
  Reply(int status, std::string text) : Status(status), Body(std::move(text)) {}

  int Status = 200;
  std::string Body;
};

class Site {
 public:
  // `folder` holds services.json and, in public/, the files served as they are. Without a `recordsFile` the records
  // last as long as the process. Port 0 takes a free one. Throws when any of these is unusable.
  Site(const std::filesystem::path& folder, std::filesystem::path recordsFile, int port);
  ~Site();

  // What a handler throws is answered with status 400.
  void Post(const std::string& path, std::function<Reply(const Request&)> handler);
  // Serves a file of public/ under another path.
  void Page(const std::string& path, const std::string& file);
  void Run();

  // A named part of the records, to read and to change.
  JObject Records(std::string_view name);

  JObject Setup;
  std::filesystem::path PublicFolder;
  std::string Root;  // "http://127.0.0.1:port"

 private:
  struct Server;

  void SaveRecords();

  std::unique_ptr<Server> server;
  std::filesystem::path recordsFile;
  JObject records;
  std::string savedRecords;
};

// Unguessable hexadecimal digits.
std::string RandomDigits(int count);

}  // namespace Services
