/*
 * Stands in for the Java side of the bridge: the classes and objects that the game asks for are
 * tables of C++ functions looked up by method name. On the bridge class, getV gives well-known
 * names, getFunc turns a number into a method name, and ins gives the object on which that name is
 * called. Results and events go the other way through the one callback object that setCallback
 * stores; until it is set, Answer and Raise do nothing.
 */
#include "host/desktop_host.h"

#include "framework/util/format.h"
#include "host/desktop_functions.h"

namespace Host {
namespace {

constexpr const char* kBridgeClass = "com.emberline.host.Desktop";
constexpr const char* kCallbackInterface = "com.emberline.host.Callback";

// Holds a shared pointer to its table, not a copy, so an instance already handed out also sees
// functions that Serve adds later.
class MethodTable : public HostObject {
 public:
  explicit MethodTable(std::shared_ptr<const DesktopHost::Methods> methods) : methods(std::move(methods)) {}

  HostValue Call(const std::string& method, const HostArgs& args) override {
    const auto found = methods->find(method);
    if (found == methods->end()) throw HostException("the host has no method " + method);
    return found->second(args);
  }

 private:
  std::shared_ptr<const DesktopHost::Methods> methods;
};

HostRef MakeObject(DesktopHost::Methods methods) {
  return std::make_shared<MethodTable>(std::make_shared<DesktopHost::Methods>(std::move(methods)));
}

// A number without an entry gives an empty value rather than an exception.
HostValue GetV(const HostArgs& args) {
  static const std::map<int, std::string> kValues{{2, kBridgeClass}, {3, kCallbackInterface}};
  const auto found = kValues.find(std::get<int>(args.at(0)));
  return found == kValues.end() ? HostValue() : found->second;
}

// The Java classes that the game builds from text.
const std::map<std::string, JToken (*)(const std::string&)> kBoxes{
    {"java.lang.String", [](const std::string& text) -> JToken { return text; }},
    {"java.lang.Integer", [](const std::string& text) -> JToken { return TryParse<int>(text); }},
    {"java.lang.Double", [](const std::string& text) -> JToken { return TryParse<double>(text); }},
    {"java.lang.Boolean", [](const std::string& text) -> JToken { return TryParse<bool>(text); }},
    {"org.json.JSONArray", [](const std::string& text) -> JToken { return JArray::OptParse(text); }},
};

}  // namespace

DesktopHost& DesktopHost::Install() {
  // The bridge takes ownership. The cast below relies on Get() returning the host installed here.
  Bridge::Install(std::make_unique<DesktopHost>());
  return static_cast<DesktopHost&>(Get());
}

DesktopHost::DesktopHost() {
  // Entered directly, not through Serve: "ins" is a method of the class object, and the instance's
  // table has no such function.
  names[0] = "ins";
  Serve(1, "setCallback", [this](const HostArgs& args) {
    callback = std::get<HostRef>(args.at(0));
    return HostValue();
  });
  ServeDesktopFunctions(*this);
}

// Fills both directions of a call: after Serve(22, "showVideoAds", ...), getFunc(22) gives
// "showVideoAds", and calling that name runs the method.
void DesktopHost::Serve(int number, const std::string& name, Method method) {
  names[number] = name;
  (*functions)[name] = std::move(method);
}

// The id goes back just as the game passed it, so the game can tell which request is answered.
void DesktopHost::Answer(const HostValue& callbackId, const std::string& content) {
  if (callback) callback->Call("onCallback", {callbackId, content});
}

void DesktopHost::Raise(const std::string& event, const std::string& content) {
  if (callback) callback->Call("onEvent", {event, content});
}

HostRef DesktopHost::FindClass(const std::string& name) {
  if (name == ApplicationID() + ".AppActivity") {
    return MakeObject({{"loadAll", [](const HostArgs&) { return HostValue(); }}, {"getV", GetV}});
  }
  if (name != kBridgeClass) throw HostException("the host has no class " + name);
  // Made once for each lookup of the class, so repeated calls of ins on one class object return
  // the same instance.
  const HostRef instance = std::make_shared<MethodTable>(functions);
  return MakeObject({{"getV", GetV},
                     {"getFunc", std::bind_front(&DesktopHost::MethodName, this)},
                     {"ins", [instance](const HostArgs&) { return instance; }}});
}

HostValue DesktopHost::MethodName(const HostArgs& args) const {
  const auto found = names.find(std::get<int>(args.at(0)));
  return found == names.end() ? HostValue() : found->second;
}

HostRef DesktopHost::NewObject(const std::string& className, const HostArgs& args) {
  // Starts as an empty JSON object, which the game then fills through put.
  if (className == "java.util.HashMap") return std::make_shared<JsonObject>(JObject());
  // The class name picks the parser: "12" becomes a number as java.lang.Integer but stays text as
  // java.lang.String.
  const auto box = kBoxes.find(className);
  if (box == kBoxes.end()) throw HostException("the host has no class " + className);
  return std::make_shared<JsonObject>(box->second(std::get<std::string>(args.at(0))));
}

HostRef DesktopHost::CreateProxy(const std::string& interfaceName, ProxyHandler handler) {
  if (interfaceName != kCallbackInterface) throw HostException("the host has no interface " + interfaceName);
  Methods methods;
  for (const char* name : {"onCallback", "onEvent"}) {
    // Each method keeps its own copy of the handler along with its name, by which the one handler
    // tells the two apart.
    methods[name] = [handler, name](const HostArgs& args) {
      handler(name, args);
      return HostValue();
    };
  }
  return MakeObject(std::move(methods));
}

HostValue JsonObject::Call(const std::string& method, const HostArgs& args) {
  if (method == "toString") return Value.ToString();
  if (method != "put") throw HostException("the host has no method " + method);
  // The value must itself be a JsonObject, so plain text or a number has to be boxed through
  // NewObject first; another kind of host object makes the cast throw.
  Value.Set(std::get<std::string>(args.at(0)), dynamic_cast<JsonObject&>(*std::get<HostRef>(args.at(1))).Value);
  return {};
}

}  // namespace Host
