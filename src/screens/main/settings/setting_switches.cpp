// The switches for sound and notifications, which the settings and the profile both show.
#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "platform/notifications/notification_module.h"
#include "screens/main/common/screen.h"

namespace UI {
namespace {

class SettingSwitches : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Field("soundByMusic", soundByMusic);
    bind.Field("musicToggle", musicToggle);
    bind.Field("notificationToggle", notificationToggle);
    bind.Action("SetAudio", &SettingSwitches::SetAudio);
    bind.Action("SetNotification", &SettingSwitches::SetNotification);
  }

 private:
  // Both players are switched together, so they differ only when a saved volume has been changed by other means.
  void OnEnable() override {
    const AudioManager& audio = *AudioManager::Ins();
    musicToggle->SetOn((soundByMusic ? audio.MusicPlayer : audio.SfxPlayer)->Vol() > 0);
    notificationToggle->SetOn(Client::Ins()->Notification->IsEnabled);
  }

  void SetAudio(bool isOn) {
    AudioManager::Ins()->SfxPlayer->SetVol(isOn ? 1 : 0);
    AudioManager::Ins()->MusicPlayer->SetVol(isOn ? 1 : 0);
  }

  void SetNotification(bool isOn) {
    NotificationModule& notifications = *Client::Ins()->Notification;
    notifications.IsEnabled = isOn;
    if (!isOn) notifications.Clean();
  }

  bool soundByMusic = false;  // The settings read the switch from the music, the profile from the effects.
  Handle<Toggle> musicToggle, notificationToggle;
};

const ComponentType<SettingSwitches> kSettingSwitches("SettingSwitches");

}  // namespace
}  // namespace UI
