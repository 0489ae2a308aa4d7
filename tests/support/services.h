// Real servers on loopback, for as long as the object lives. Give one's Url() to RuntimeOptions::ServicesUrl.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Services {

// The program emberline-services, with the shipped setup unless `arguments` name another.
class RunningServices {
 public:
  explicit RunningServices(std::vector<std::string> arguments = {});
  RunningServices(const RunningServices&) = delete;
  ~RunningServices() { Stop(); }

  // From then on, connections are refused.
  void Stop();
  const std::string& Url() const { return url; }

 private:
  int process = 0;
  std::string url;
};

// Gives the same answer to every request.
class CannedServer {
 public:
  explicit CannedServer(std::string answer);
  ~CannedServer();

  const std::string& Url() const { return url; }

 private:
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::string url;
};

}  // namespace Services
