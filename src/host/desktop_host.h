// The host application on a desktop. It stands behind the bridge as a Java host would: it is discovered by class name,
// maps function numbers to methods, and answers through the game's proxy.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/bridge/bridge.h"
#include "engine/core/handle.h"
#include "framework/json/json.h"

namespace Host {

using namespace VorqPlugin;

class DesktopHost : public Bridge, public Tracked {
 public:
  using Method = std::function<HostValue(const HostArgs&)>;
  using Methods = std::map<std::string, Method>;

  // Makes a new one the bridge of this run.
  static DesktopHost& Install();
  DesktopHost();

  // Gives a function its number and its method, in place of any that it had.
  void Serve(int number, const std::string& name, Method method);

  // `content` should be the text of a JSON object. An id of -1 means that nobody is listening.
  void Answer(const HostValue& callbackId, const std::string& content);
  void Raise(const std::string& event, const std::string& content);

  std::string ApplicationID() const override { return "com.emberline.game"; }
  HostRef FindClass(const std::string& name) override;
  HostRef NewObject(const std::string& className, const HostArgs& args) override;

 private:
  HostRef CreateProxy(const std::string& interfaceName, ProxyHandler handler) override;
  HostValue MethodName(const HostArgs& args) const;

  std::map<int, std::string> names;
  std::shared_ptr<Methods> functions = std::make_shared<Methods>();
  HostRef callback;
};

// What NewObject makes: a boxed value, or a map of them, held as JSON.
class JsonObject : public HostObject {
 public:
  explicit JsonObject(JToken value) : Value(std::move(value)) {}
  HostValue Call(const std::string& method, const HostArgs& args) override;

  JToken Value;
};

}  // namespace Host
