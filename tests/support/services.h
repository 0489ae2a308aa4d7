// Real servers on loopback, for as long as the object lives. Give one's Url() to RuntimeOptions::ServicesUrl.
#pragma once

#include <atomic>
#include <functional>
#include <future>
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

// What a CannedServer sends.
struct CannedReply {
  std::string Body;
  std::string Type = "application/json";
  int TrickleMs = 0;  // when set, the body goes one byte at a time, this far apart
};

// Holds a stand-in's answers until the test lets them go, so that a test decides what comes first instead of hoping
// that a delay is long enough. Declare it before the server that it holds.
class Gate {
 public:
  Gate() : opened(opener.get_future().share()) {}
  ~Gate() { Open(); }

  void Open() {
    if (!isOpen.exchange(true)) opener.set_value();
  }
  // On the server's thread. A test that never opens the gate still ends: the wait gives up after the patience.
  void Pass() const;

 private:
  std::promise<void> opener;
  std::shared_future<void> opened;
  std::atomic<bool> isOpen = false;
};

// Gives the same answer to every request, or what a handler makes of each path. The handler runs on the server's
// thread.
class CannedServer {
 public:
  using Handler = std::function<CannedReply(const std::string& path)>;

  explicit CannedServer(std::string answer);
  explicit CannedServer(Handler handler);
  ~CannedServer();

  const std::string& Url() const { return url; }

 private:
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::string url;
};

// Answers every request with that many bytes of nothing much, with their length stated or not, until the reader
// hangs up. Nothing is allocated on the way, so that the memory in use is the reader's.
class StreamingServer {
 public:
  StreamingServer(size_t bytes, bool isLengthStated);
  StreamingServer(const StreamingServer&) = delete;
  ~StreamingServer();

  const std::string& Url() const { return url; }

 private:
  void Serve(size_t bytes, bool isLengthStated) const;

  int listener;
  std::atomic<bool> isStopping = false;
  std::thread thread;
  std::string url;
};

// Takes connections and never answers: the system accepts them on its behalf, and nobody reads them.
class SilentServer {
 public:
  SilentServer();
  SilentServer(const SilentServer&) = delete;
  ~SilentServer();

  const std::string& Url() const { return url; }

 private:
  int listener;
  std::string url;
};

}  // namespace Services
