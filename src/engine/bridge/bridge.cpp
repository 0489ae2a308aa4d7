/*
 * Holds one run's bridge and sends the host's proxy calls to their handlers on the main thread. A
 * call made on that thread is delivered at once; one from another thread waits in the mailbox for
 * Poll. Handlers stay in BridgeState and a proxy carries only an index, so a proxy that outlives
 * the run keeps no handler alive.
 */
#include "engine/bridge/bridge.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

struct ProxyCall {
  size_t handler;
  std::string method;
  HostArgs args;
};

// All that another thread may touch. Proxies share it, as the host may keep one beyond the end of the run.
struct Mailbox {
  std::mutex mutex;
  std::vector<ProxyCall> calls;
};

struct BridgeState {
  std::unique_ptr<Bridge> bridge;
  std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
  std::vector<Bridge::ProxyHandler> handlers;
};

void Deliver(const ProxyCall& call) {
  // Copied, because the handler may call NewProxy, which can move the vector's elements while it
  // runs.
  const Bridge::ProxyHandler handler = PerRun<BridgeState>().handlers[call.handler];
  Log::Contain("[Bridge] " + call.method, [&] { handler(call.method, call.args); });
}

}  // namespace

void Bridge::Install(std::unique_ptr<Bridge> bridge) { PerRun<BridgeState>().bridge = std::move(bridge); }

Bridge& Bridge::Get() {
  const auto& bridge = PerRun<BridgeState>().bridge;
  if (!bridge) throw HostException("no host is installed");
  return *bridge;
}

void Bridge::Poll() {
  Mailbox& mailbox = *PerRun<BridgeState>().mailbox;
  std::vector<ProxyCall> calls;
  {
    // The lock covers only the swap. Calls that arrive during delivery wait for the next Poll.
    const std::lock_guard lock(mailbox.mutex);
    calls.swap(mailbox.calls);
  }
  for (const ProxyCall& call : calls) Deliver(call);
}

HostRef Bridge::NewProxy(const std::string& interfaceName, ProxyHandler handler) {
  BridgeState& state = PerRun<BridgeState>();
  state.handlers.push_back(std::move(handler));
  auto receive = [index = state.handlers.size() - 1, mailbox = state.mailbox, mainThread = std::this_thread::get_id()](
                     const std::string& method, const HostArgs& args) {
    if (std::this_thread::get_id() != mainThread) {
      const std::lock_guard lock(mailbox->mutex);
      mailbox->calls.push_back({index, method, args});
    } else if (mailbox == PerRun<BridgeState>().mailbox) {
      // A proxy from an earlier run has another mailbox and is ignored, as its index could pick
      // the wrong handler here.
      Deliver({index, method, args});
    }
  };
  return CreateProxy(interfaceName, std::move(receive));
}

std::string DeviceUniqueIdentifier() {
  if (const std::string& given = Runtime::Get().Options().DeviceId; !given.empty()) return given;
  std::string machine;
  // If the file cannot be read, `machine` stays empty and a random number is used, which the
  // static keeps until the process ends.
  std::ifstream("/etc/machine-id") >> machine;
  // The machine's own identifier is confidential, so only a hash of it leaves here.
  static const uint64_t kIdentifier =
      machine.empty() ? std::mt19937_64(std::random_device()())() : std::hash<std::string>()("emberline" + machine);
  return fmt::format("{:016x}", kIdentifier);
}

}  // namespace Engine
