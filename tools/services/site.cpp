/*
 * Runs an HTTP server over a tree of JSON records. The constructor loads the setup and records and
 * binds the port; Post and Page then add paths, and Run blocks while serving. A posted request
 * holds one lock while its handler changes the records through Records. They are then saved, or
 * restored from the last saved text if something threw. Pages and public files are served without
 * that lock and leave the records alone.
 */
#include "services/site.h"

#include <fmt/format.h>
#include <httplib.h>

#include <mutex>
#include <random>

#include "engine/storage/files.h"

namespace Services {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kLargestRequest = 1 << 20;
constexpr int kBadRequest = 400;

JObject ReadObject(const std::filesystem::path& file) {
  const std::optional<JObject> object = JObject::OptParse(ReadFile(file).value_or(""), std::nullopt);
  if (!object) throw std::runtime_error(file.string() + " is missing or is not a JSON object");
  object->ReadWhole();  // the server's threads read it in turn
  return *object;
}

}  // namespace

struct Site::Server : httplib::Server {
  std::mutex turn;
};

std::string Request::Field(const std::string& name) const {
  const auto found = Fields.find(name);
  return found == Fields.end() ? "" : found->second;
}

Site::Site(const std::filesystem::path& folder, std::filesystem::path file, int port)
    : Setup(ReadObject(folder / "services.json")),
      PublicFolder(folder / "public"),
      server(std::make_unique<Server>()),
      recordsFile(std::move(file)) {
  // A file that doesn't exist yet means a fresh start, but one that can't be parsed throws, so it
  // isn't overwritten later.
  if (std::filesystem::exists(recordsFile)) records = ReadObject(recordsFile);
  savedRecords = records.ToString();

  server->set_payload_max_length(kLargestRequest);
  server->set_keep_alive_max_count(1);  // An idle connection would hold one of the few threads.
  server->set_mount_point("/", PublicFolder);
  // The game's "deflate" is a bare stream, which the library would refuse; the handlers inflate it themselves.
  server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
    const_cast<httplib::Request&>(request).headers.erase("Content-Encoding");
    return httplib::Server::HandlerResponse::Unhandled;
  });

  // Brings both calls to one form, the port or a negative number: bind_to_port only says whether
  // it worked, so 8080 gives 8080 when free and -1 when taken.
  const int bound = port == 0 ? server->bind_to_any_port(kLoopback) : server->bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  Root = fmt::format("http://{}:{}", kLoopback, bound);
}

// Defined here because unique_ptr needs the complete Server to delete it, and the header only
// declares it.
Site::~Site() = default;

void Site::Post(const std::string& path, std::function<Reply(const Request&)> handler) {
  const auto answer = [this, handler](const Request& request) {
    const std::lock_guard lock(server->turn);
    try {
      const Reply reply = handler(request);
      // Inside the try, so a failed write also restores the records and is answered with 400. A
      // handler that returns an error reply without throwing still has its changes saved.
      SaveRecords();
      return reply;
    } catch (const std::exception& error) {
      records = JObject::OptParse(savedRecords);  // A request that fails changes nothing.
      records.ReadWhole();
      return Reply(kBadRequest, error.what());
    }
  };
  server->Post(path, [answer](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = answer({request.params, request.body});
    response.status = reply.Status;
    response.set_content(reply.Body, "application/json");
  });
}

void Site::Page(const std::string& path, const std::string& file) {
  // The file is read once, at registration, so later edits don't show until a restart. A file that
  // can't be read gives an empty page.
  server->Get(
      path, [page = ReadFile(PublicFolder / file).value_or("")](const httplib::Request&, httplib::Response& response) {
        response.set_content(page, "text/html");
      });
}

void Site::Run() { server->listen_after_bind(); }

JObject Site::Records(std::string_view name) {
  // A part is created on first use, so callers needn't test for it. Even a mere lookup can
  // therefore add an empty part to the saved text.
  if (!records[name].IsObject()) records.Set(name, JObject());
  return records[name].AsObject();
}

void Site::SaveRecords() {
  std::string text = records.ToString();
  if (text != savedRecords && !recordsFile.empty()) WriteFileAtomically(recordsFile, text);
  // Set only after the write has succeeded, since Post restores from this text. It is needed
  // without a file too, where the records live in memory alone.
  savedRecords = std::move(text);
}

// Each draw is written as 8 digits with leading zeros, and the surplus is cut: a count of 10 takes
// two draws and keeps 10 of 16 digits.
std::string RandomDigits(int count) {
  std::random_device device;
  std::string digits;
  while (std::ssize(digits) < count) digits += fmt::format("{:08x}", device());
  return digits.substr(0, count);
}

}  // namespace Services
