/*
 * Carries calls between the game and Java through static methods of one Java class, Reflection.
 * Outward, JniBridge and JavaObject open an Exchange, box the arguments, call Reflection and wrap
 * or unbox the answer. Inward, Java calls ProxyHandlers::Receive with a proxy's number, which
 * selects the handler to run. Local references live only as long as their Exchange, so an object
 * that must last longer is held by a JavaObject.
 */
#include "engine/bridge/jni_bridge.h"

#include <jni.h>

#include <mutex>

namespace Engine {
namespace {

constexpr const char* kReflection = "emberline/bridge/Reflection";

// Matches Reflection.kindOf, and the order of HostValue's alternatives.
enum class Kind { Null, Bool, Int, Long, String, Bytes, Object };

// One exchange with Java on the current thread. Its local references are released when it ends.
class Exchange {
 public:
  explicit Exchange(JNIEnv* env) : env(env) {
    constexpr int kExpectedReferences = 32;
    env->PushLocalFrame(kExpectedReferences);
    reflection = env->FindClass(kReflection);
    if (reflection) return;
    // The destructor does not run when the constructor throws, so the frame is popped by hand
    // here.
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
    throw HostException(std::string("the host lacks the class ") + kReflection);
  }
  Exchange(const Exchange&) = delete;
  ~Exchange() { env->PopLocalFrame(nullptr); }

  // Calls a method of Reflection that returns an object; a Java exception becomes a HostException.
  template <class... Args>
  jobject Reflect(const char* method, const char* signature, Args... args) {
    // The variadic call checks no types, so the arguments must match the signature exactly.
    jobject result = env->CallStaticObjectMethod(reflection, Method(method, signature), args...);
    if (jthrowable thrown = env->ExceptionOccurred()) {
      // Text calls into Java again, which is not allowed while an exception is pending, so this
      // must come first.
      env->ExceptionClear();
      throw HostException(Text(thrown));
    }
    return result;
  }

  // Texts cross as UTF-8 bytes: JNI's own string functions mangle whatever lies beyond the basic plane.
  jobject String(const std::string& text) {
    return Reflect("decode", "([B)Ljava/lang/String;", Bytes(text.data(), text.size()));
  }

  std::string Text(jobject object) { return Content<std::string>(Reflect("encode", "(Ljava/lang/Object;)[B", object)); }

  jobject Array(const HostArgs& args) {
    jobjectArray array =
        env->NewObjectArray(static_cast<jsize>(args.size()), env->FindClass("java/lang/Object"), nullptr);
    for (jsize index = 0; const HostValue& arg : args) env->SetObjectArrayElement(array, index++, Box(arg));
    return array;
  }

  HostValue Unbox(jobject object);

  void RegisterNative(const char* name, const char* signature, void* function) {
    const JNINativeMethod method{const_cast<char*>(name), const_cast<char*>(signature), function};
    env->RegisterNatives(reflection, &method, 1);
  }

 private:
  jobject Box(const HostValue& value);

  jmethodID Method(const char* name, const char* signature) {
    return env->GetStaticMethodID(reflection, name, signature);
  }

  jobject Bytes(const void* data, size_t size) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(size));
    // An empty container may have a null data pointer, so nothing is copied for size 0.
    if (size > 0) env->SetByteArrayRegion(array, 0, static_cast<jsize>(size), static_cast<const jbyte*>(data));
    return array;
  }

  template <class Container>
  Container Content(jobject bytes) {
    const auto array = static_cast<jbyteArray>(bytes);
    // Parentheses pick the count-and-value constructor: a length of 3 gives three zero bytes to
    // overwrite, where braces would list two elements.
    Container content(env->GetArrayLength(array), 0);
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(content.size()), reinterpret_cast<jbyte*>(content.data()));
    return content;
  }

  JNIEnv* env;
  jclass reflection;
};

// A Java object, or a java.lang.Class standing for its static methods.
class JavaObject : public HostObject {
 public:
  // The global reference outlives the Exchange that produced `local`. The machine is kept instead
  // of the environment because an object may be made on one thread and used or released on
  // another, as with the arguments of a proxy call that waits for Bridge::Poll.
  JavaObject(JNIEnv* env, jobject local) : object(env->NewGlobalRef(local)) { env->GetJavaVM(&machine); }
  JavaObject(const JavaObject&) = delete;
  ~JavaObject() override { Env()->DeleteGlobalRef(object); }

  HostValue Call(const std::string& method, const HostArgs& args) override {
    Exchange java(Env());
    return java.Unbox(java.Reflect("call",
                                   "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
                                   object, java.String(method), java.Array(args)));
  }

  jobject Object() const { return object; }

 private:
  // GetEnv attaches nothing, so the calling thread must already be attached to Java.
  JNIEnv* Env() const {
    void* env = nullptr;
    machine->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
  }

  JavaVM* machine = nullptr;
  jobject object;
};

jobject Exchange::Box(const HostValue& value) {
  // The index of the alternative is the kind: an int64_t is at index 3, which is Kind::Long.
  switch (static_cast<Kind>(value.index())) {
    case Kind::Null:
      return nullptr;
    case Kind::Bool:
      return Reflect("box", "(Z)Ljava/lang/Object;", jint{std::get<bool>(value)});
    case Kind::Int:
      return Reflect("box", "(I)Ljava/lang/Object;", jint{std::get<int32_t>(value)});
    case Kind::Long:
      return Reflect("box", "(J)Ljava/lang/Object;", jlong{std::get<int64_t>(value)});
    case Kind::String:
      return String(std::get<std::string>(value));
    case Kind::Bytes:
      return Bytes(std::get<HostBytes>(value).data(), std::get<HostBytes>(value).size());
    case Kind::Object:
      break;
  }
  // A null reference, or an object from another back end, fails the cast and reaches Java as null.
  const auto* object = dynamic_cast<const JavaObject*>(std::get<HostRef>(value).get());
  return object ? object->Object() : nullptr;
}

HostValue Exchange::Unbox(jobject object) {
  // Both questions return a long, so one lambda serves them. For a Java int of 7, kindOf gives 2,
  // which is Kind::Int, and numberOf gives 7.
  const auto ask = [&](const char* method) {
    const jlong answer = env->CallStaticLongMethod(reflection, Method(method, "(Ljava/lang/Object;)J"), object);
    if (env->ExceptionCheck()) env->ExceptionClear();
    return answer;
  };
  switch (static_cast<Kind>(ask("kindOf"))) {
    case Kind::Null:
      return {};
    case Kind::Bool:
      return ask("numberOf") != 0;
    case Kind::Int:
      return static_cast<int32_t>(ask("numberOf"));
    case Kind::Long:
      return static_cast<int64_t>(ask("numberOf"));
    case Kind::String:
      return Text(object);
    case Kind::Bytes:
      return Content<HostBytes>(object);
    case Kind::Object:
      break;
  }
  return std::make_shared<JavaObject>(env, object);
}

// The handlers of all proxies, by the number that each proxy carries. Java may call one until the process ends.
class ProxyHandlers {
 public:
  static jint Add(Bridge::ProxyHandler handler) {
    const std::lock_guard lock(mutex);
    // Entries are never removed, so a number stays valid however late Java uses it.
    handlers.push_back(std::move(handler));
    return static_cast<jint>(handlers.size() - 1);
  }

  // Runs on whichever thread Java calls from, so it uses the `env` it is handed, not the bridge's.
  // The handler that NewProxy made then decides whether to deliver at once or to queue.
  static void JNICALL Receive(JNIEnv* env, jclass, jint number, jstring method, jobjectArray array) {
    Exchange java(env);
    HostArgs args;
    for (jsize index = 0; index < env->GetArrayLength(array); ++index) {
      args.push_back(java.Unbox(env->GetObjectArrayElement(array, index)));
    }
    Find(number)(java.Text(method), args);
  }

 private:
  // Returns a copy so that the handler runs without the lock. It may create another proxy, and Add
  // would then wait for a mutex that its own thread holds.
  static Bridge::ProxyHandler Find(jint number) {
    const std::lock_guard lock(mutex);
    return handlers.at(number);
  }

  static inline std::mutex mutex;
  static inline std::vector<Bridge::ProxyHandler> handlers;
};

class JniBridge : public Bridge {
 public:
  JniBridge(JNIEnv* env, std::string applicationID) : env(env), applicationID(std::move(applicationID)) {
    // Must happen before a proxy exists, since Java can call `receive` only once it is registered.
    Exchange(env).RegisterNative("receive", "(ILjava/lang/String;[Ljava/lang/Object;)V",
                                 reinterpret_cast<void*>(&ProxyHandlers::Receive));
  }

  std::string ApplicationID() const override { return applicationID; }
  bool OwnsBackKey() const override { return true; }

  HostRef FindClass(const std::string& name) override {
    Exchange java(env);
    return Keep(java.Reflect("find", "(Ljava/lang/String;)Ljava/lang/Class;", java.String(name)));
  }

  HostRef NewObject(const std::string& className, const HostArgs& args) override {
    Exchange java(env);
    return Keep(java.Reflect("create", "(Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
                             java.String(className), java.Array(args)));
  }

 private:
  HostRef CreateProxy(const std::string& interfaceName, ProxyHandler handler) override {
    // The handler is stored before Java makes the proxy, so its number is valid from the first
    // call.
    Exchange java(env);
    return Keep(java.Reflect("proxy", "(Ljava/lang/String;I)Ljava/lang/Object;", java.String(interfaceName),
                             ProxyHandlers::Add(std::move(handler))));
  }

  HostRef Keep(jobject local) const { return std::make_shared<JavaObject>(env, local); }

  JNIEnv* env;
  std::string applicationID;
};

}  // namespace

std::unique_ptr<Bridge> MakeJniBridge(JavaVM& machine, std::string applicationID) {
  void* env = nullptr;
  // The environment found here belongs to the calling thread, which ties the bridge to that
  // thread.
  if (machine.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) throw HostException("this thread is not attached to Java");
  return std::make_unique<JniBridge>(static_cast<JNIEnv*>(env), std::move(applicationID));
}

}  // namespace Engine
