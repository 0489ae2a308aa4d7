// The way to the application that hosts the game: its classes and objects are called by name, and it calls back through
// proxies. The back ends are JniBridge and the desktop host.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class HostObject;
using HostRef = std::shared_ptr<HostObject>;
using HostBytes = std::vector<uint8_t>;

// An argument or a result. The empty alternative is null, and what a method without a result gives.
using HostValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, HostBytes, HostRef>;
using HostArgs = std::vector<HostValue>;

// A class or method that the host lacks, or a failure inside the host.
struct HostException : std::runtime_error {
  using runtime_error::runtime_error;
};

class HostObject {
 public:
  virtual ~HostObject() = default;
  virtual HostValue Call(const std::string& method, const HostArgs& args) = 0;
};

class Bridge {
 public:
  using ProxyHandler = std::function<void(const std::string& method, const HostArgs& args)>;

  virtual ~Bridge() = default;

  // The bridge of this run. Get throws HostException when there is none.
  static void Install(std::unique_ptr<Bridge> bridge);
  static Bridge& Get();

  // Delivers the calls that proxies have received on other threads. Runs once a frame.
  static void Poll();

  // The host's package name.
  virtual std::string ApplicationID() const = 0;
  // Whether the back key is the host's to answer, as on a phone.
  virtual bool OwnsBackKey() const { return false; }

  // An object whose methods are the static methods of the class.
  virtual HostRef FindClass(const std::string& name) = 0;
  virtual HostRef NewObject(const std::string& className, const HostArgs& args) = 0;

  // An object that implements one of the host's interfaces. The host may call it from any thread, but `handler` runs
  // only on the main one: within the call when that is made there, otherwise in the next Poll. It throws nothing back
  // at the host, and is dropped when the run ends.
  HostRef NewProxy(const std::string& interfaceName, ProxyHandler handler);

 protected:
  // `handler` is safe to call from any thread, at any time.
  virtual HostRef CreateProxy(const std::string& interfaceName, ProxyHandler handler) = 0;
};

// Stays the same on one machine, for a host that has no identifier to give; the run's `DeviceId` where its options
// give one.
std::string DeviceUniqueIdentifier();

}  // namespace Engine
