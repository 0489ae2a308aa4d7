// The client against the host in java/, in a real Java machine.
#include "engine/bridge/jni_bridge.h"

#include <dlfcn.h>
#include <jni.h>

#include "engine/ui/input.h"
#include "platform/account/login_module.h"
#include "platform/native/native_module.h"
#include "support/client_test.h"

namespace {

// A process can start only one machine, and never again after ending it.
JavaVM* machine = nullptr;

}  // namespace

// The machine keeps its memory to the end, in places where the leak checker can't see that it is still in use.
extern "C" int __lsan_is_turned_off() { return machine != nullptr; }

namespace GameClient {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Loaded here rather than linked, so that the other tests start without it.
void StartMachine() {
  void* library = dlopen(EMBERLINE_JVM_LIBRARY, RTLD_NOW);
  ASSERT_TRUE(library) << dlerror();
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::string texts[] = {"-Djava.class.path=" + (programs / "../tests/test-host.jar").string(), "-Xcheck:jni", "-Xint",
                         "-Xrs"};
  std::vector<JavaVMOption> options;
  for (std::string& text : texts) options.push_back({text.data()});
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
  void* env = nullptr;
  const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
  ASSERT_EQ(create(&machine, &env, &arguments), JNI_OK);
}

class JniBridgeTest : public ClientTest {
 protected:
  void SetUp() override {
    if (!machine) StartMachine();
    if (machine) ClientTest::SetUp();
  }
  void InstallPorts() override { Bridge::Install(MakeJniBridge(*machine, "com.example.game")); }

  static NativeModule& Native() { return *Client::Ins()->Native; }
  static std::string Received() { return NativeModule::GetChannelName(); }
};

TEST_F(JniBridgeTest, TheGameStartsOnAnAnswerAndAnEventFromAJavaThread) {
  EXPECT_EQ(Client::Ins()->Config.TypeName, "java");
  EXPECT_TRUE(Client::Ins()->Config.SupportSNS);
  EXPECT_EQ(Client::Ins()->Login->LoginData.value()["name"].AsString(), "勇");
  EXPECT_EQ(NativeModule::GetDeviceID(), "phone1");
}

TEST_F(JniBridgeTest, EveryKindOfValueCrosses) {
  Native().Vibrator(20, -1);
  EXPECT_EQ(Received(), "20 -1");
  Native().LocalNotification("火🔥", "🔥🔥", 1800000000000, true);
  EXPECT_EQ(Received(), "火🔥 2 1800000000000 true");
  EXPECT_TRUE(Native().IsVideoAdsReady(""));
  EXPECT_FALSE(Native().IsVideoAdsReady("other"));

  bool answered = false;
  Native().SavePhoto({Native(), [&](const HostAnswer& answer) { answered = answer.has_value(); }}, "a.png", {0, 255});
  RunFrames();
  EXPECT_TRUE(answered);
  EXPECT_EQ(Received(), "a.png[0, -1]");

  Native().ReportEvent("won", {{"a", "x"}, {"b", 7}, {"c", true}, {"d", JArray{1, 2}}, {"e", int64_t{5}}});
  EXPECT_EQ(Received(), "won a=String:x b=Integer:7 c=Boolean:true d=JSONArray:[1,2] e=Double:5.0");
}

TEST_F(JniBridgeTest, AJavaExceptionSurfacesAtTheCallAndTheBridgeGoesOn) {
  EXPECT_THAT([] { Native().Review(); }, ThrowsMessage<HostException>(HasSubstr("IllegalStateException: no store")));
  EXPECT_THAT([] { Native().Home(); }, ThrowsMessage<HostException>(HasSubstr("TestHost.f39")));
  Build("<Object><NativeBackPress/></Object>");
  RunFrames();
  Input::BackKey();
  RunFrames();
  EXPECT_EQ(Received(), "quit");
}

}  // namespace
}  // namespace GameClient
