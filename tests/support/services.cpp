#include "support/services.h"

#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

namespace Services {

RunningServices::RunningServices(std::vector<std::string> arguments) {
  std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("emberline-services");
  std::vector<char*> argv{program.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot start " + program);
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
    dup2(output[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(EXIT_FAILURE);
  }
  close(output[1]);
  for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';) url += next;
  close(output[0]);
  if (!url.empty()) return;
  Stop();
  throw std::runtime_error(program + " did not start");
}

void RunningServices::Stop() {
  if (process == 0) return;
  kill(process, SIGKILL);
  waitpid(std::exchange(process, 0), nullptr, 0);
}

CannedServer::CannedServer(std::string answer)
    : CannedServer([answer](const std::string&) { return CannedReply{.Body = answer, .Type = "text/plain"}; }) {}

CannedServer::CannedServer(Handler handler) : server(std::make_unique<httplib::Server>()) {
  const auto reply = [handler](const httplib::Request& request, httplib::Response& response) {
    const CannedReply canned = handler(request.path);
    std::this_thread::sleep_for(std::chrono::milliseconds(canned.DelayMs));
    if (canned.StreamedBytes == 0) return response.set_content(canned.Body, canned.Type);
    static const std::string block(64 << 10, '[');
    const size_t total = canned.StreamedBytes;
    if (canned.IsLengthStated) {
      return response.set_content_provider(total, canned.Type, [](size_t, size_t length, httplib::DataSink& sink) {
        return sink.write(block.data(), std::min(length, block.size()));
      });
    }
    response.set_chunked_content_provider(canned.Type, [total](size_t offset, httplib::DataSink& sink) {
      if (offset >= total) sink.done();
      return offset >= total || sink.write(block.data(), block.size());
    });
  };
  server->Get(".*", reply).Post(".*", reply).set_keep_alive_max_count(1);
  server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
    const_cast<httplib::Request&>(request).headers.erase("Content-Encoding");  // The body is never looked at.
    return httplib::Server::HandlerResponse::Unhandled;
  });
  url = "http://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
  thread = std::thread([this] { server->listen_after_bind(); });
  constexpr auto kPatience = std::chrono::seconds(10);
  const auto giveUp = std::chrono::steady_clock::now() + kPatience;
  while (!server->is_running()) {
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("the canned server did not start");
    std::this_thread::yield();
  }
}

CannedServer::~CannedServer() {
  server->stop();
  thread.join();
}

SilentServer::SilentServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, generic, length) != 0 || listen(listener, 8) != 0 ||
      getsockname(listener, generic, &length) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

SilentServer::~SilentServer() { close(listener); }

}  // namespace Services
