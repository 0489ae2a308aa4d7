// <NativeBackPress/>: where the back key is the host's to answer, as on a phone, passes it on as a request to quit.
#include "client/client.h"
#include "engine/assets/component_type.h"
#include "engine/ui/input.h"
#include "platform/native/native_module.h"

namespace GameClient {
namespace {

class NativeBackPress : public Component {
  // Late, so that a dialog which closes on the key has taken it first.
  void OnLateUpdate() override {
    if (Client::IsInited() && Bridge::Get().OwnsBackKey() && Input::TakeBackKey()) Client::Ins()->Native->Quit();
  }
};

const ComponentType<NativeBackPress> kNativeBackPress("NativeBackPress");

}  // namespace
}  // namespace GameClient
