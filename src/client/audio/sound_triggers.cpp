// Components that let a template play a sound effect without any code.
#include "client/audio/audio_manager.h"
#include "engine/assets/binder.h"
#include "engine/ui/pointer.h"

namespace UI {
namespace {

// Sounds on a tap. A Button clicks by itself, so this is for other things that take taps, or beside a silent button.
class AutoAudioBtn : public Component, public PointerHandler {
  void Bind(Binder& bind) override { bind.Field("AudioClipPath", AudioClipPath); }
  void OnPointerClick() override { AudioManager::PlaySfx(AudioClipPath); }

  std::string AudioClipPath{AudioManager::kClickSound};
};

class PlaySfxOnEnable : public Component {
  void Bind(Binder& bind) override { bind.Field("clip", clip); }
  void OnEnable() override { AudioManager::PlaySfx(clip); }

  std::string clip;
};

const ComponentType<AutoAudioBtn> kAutoAudioBtn("AutoAudioBtn");
const ComponentType<PlaySfxOnEnable> kPlaySfxOnEnable("PlaySfxOnEnable");

}  // namespace
}  // namespace UI
