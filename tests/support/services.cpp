/*
 * Starts HTTP servers on loopback and has each one's address ready when its constructor returns.
 * RunningServices reads it from the first line that a child process prints; the others bind a port
 * that the system picks. CannedServer and StreamingServer answer on a thread of their own, which
 * their destructors stop and join, while SilentServer only listens.
 */
#include "support/services.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>

#include "support/patience.h"

namespace Services {

RunningServices::RunningServices(std::vector<std::string> arguments) {
  // Looked for beside the running test program, so the working directory doesn't matter.
  std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("emberline-services");
  std::vector<char*> argv{program.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int output[2];
  // Both ends close on exec, so the program keeps only the copy that dup2 makes as its standard
  // output.
  if (pipe2(output, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot start " + program);
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
    dup2(output[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(EXIT_FAILURE);
  }
  // While this copy stayed open, the read below would never see the end of the output of a child
  // that died without a word.
  close(output[1]);
  for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';) url += next;
  close(output[0]);
  if (!url.empty()) return;
  // The destructor doesn't run when a constructor throws, so the child is ended here.
  Stop();
  throw std::runtime_error(program + " did not start");
}

void Gate::Pass() const { opened.wait_for(Engine::kPatience); }

void RunningServices::Stop() {
  // Makes a second call harmless, such as the destructor's after a test's own. Without it, kill
  // with 0 would signal the test's whole process group.
  if (process == 0) return;
  kill(process, SIGKILL);
  waitpid(std::exchange(process, 0), nullptr, 0);
}

CannedServer::CannedServer(std::string answer)
    : CannedServer([answer](const std::string&) { return CannedReply{.Body = answer, .Type = "text/plain"}; }) {}

CannedServer::CannedServer(Handler handler) : server(std::make_unique<httplib::Server>()) {
  const auto reply = [handler](const httplib::Request& request, httplib::Response& response) {
    const CannedReply canned = handler(request.path);
    if (canned.TrickleMs == 0) return response.set_content(canned.Body, canned.Type);
    // Called again for each next offset, so a body of 5 bytes with TrickleMs at 100 takes about
    // half a second. The lambda holds its own copy of the reply, as it runs after the handler has
    // returned.
    response.set_content_provider(canned.Body.size(), canned.Type,
                                  [canned](size_t offset, size_t, httplib::DataSink& sink) {
                                    std::this_thread::sleep_for(std::chrono::milliseconds(canned.TrickleMs));
                                    return sink.is_writable() && sink.write(&canned.Body[offset], 1);
                                  });
  };
  // Each connection serves one request.
  server->Get(".*", reply).Post(".*", reply).set_keep_alive_max_count(1);
  server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
    const_cast<httplib::Request&>(request).headers.erase("Content-Encoding");  // The body is never looked at.
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // Binding comes before the thread starts, so the port is known here.
  url = "http://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
  thread = std::thread([this] { server->listen_after_bind(); });
  constexpr double kLook = 0.001;  // seconds between looks
  // Stopping a server that isn't running yet does nothing, and the destructor's join would then
  // wait for ever.
  if (!Engine::RunUntilInRealTime([] {}, kLook, [this] { return server->is_running(); })) {
    throw std::runtime_error("the canned server did not start");
  }
}

CannedServer::~CannedServer() {
  server->stop();
  thread.join();
}

namespace {

// Returns the address.
std::string Listen(int listener) {
  // The port stays zero, which asks the system for a free one; getsockname then writes the chosen
  // port back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, length) != 0 || listen(listener, 8) != 0 ||
      getsockname(listener, generic, &length) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace

StreamingServer::StreamingServer(size_t bytes, bool isLengthStated)
    : listener(socket(AF_INET, SOCK_STREAM, 0)), url(Listen(listener)) {
  thread = std::thread([this, bytes, isLengthStated] { Serve(bytes, isLengthStated); });
}

StreamingServer::~StreamingServer() {
  // Set before the shutdown that wakes accept, so that the loop in Serve sees it and ends. The
  // descriptor is closed only after the join, when the thread no longer uses it.
  isStopping = true;
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

void StreamingServer::Serve(size_t bytes, bool isLengthStated) const {
  static const std::string block(64 << 10, '[');
  const std::string header = "HTTP/1.1 200 OK\r\nConnection: close\r\n" +
                             (isLengthStated ? "Content-Length: " + std::to_string(bytes) + "\r\n" : "") + "\r\n";
  while (!isStopping) {
    const int peer = accept(listener, nullptr, nullptr);
    if (peer < 0) continue;
    char request[4096];
    recv(peer, request, sizeof request, 0);
    // With MSG_NOSIGNAL, a reader that hangs up makes send fail instead of killing the process
    // with SIGPIPE.
    bool isHeard = send(peer, header.data(), header.size(), MSG_NOSIGNAL) > 0;
    for (size_t sent = 0; isHeard && sent < bytes; sent += block.size()) {
      isHeard = send(peer, block.data(), std::min(block.size(), bytes - sent), MSG_NOSIGNAL) > 0;
    }
    // When no length is stated, this close is what tells the reader that the body has ended.
    close(peer);
  }
}

SilentServer::SilentServer() : listener(socket(AF_INET, SOCK_STREAM, 0)), url(Listen(listener)) {}

SilentServer::~SilentServer() { close(listener); }

}  // namespace Services
