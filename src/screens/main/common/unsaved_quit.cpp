/*
 * Stops a quit when saving fails and puts the choice to the player. HoldBack tries to save, and on
 * failure opens a dialog and returns true. Its confirm button saves again and then quits or asks
 * anew, while its cancel button quits with the changes unsaved.
 */
#include "screens/main/common/unsaved_quit.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/tips/save_notice.h"
#include "engine/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/time/wall_clock.h"
#include "screens/main/common/common_dialog.h"

namespace UI {
namespace {

constexpr int64_t kSecondsAMinute = 60;

void Ask(const std::string& before) {
  const int64_t since = Preferences::UnsavedSince();
  // Rounds up to whole minutes: 61 seconds give (61 + 59) / 60 = 2. The floor of 1 covers zero
  // seconds, and a clock that was set back.
  const int64_t minutes =
      std::max<int64_t>(1, (WallClock::UnixSeconds() - since + kSecondsAMinute - 1) / kSecondsAMinute);
  const DateTime local = WallClock::ToLocal(since);
  const std::string content =
      before + LocalizedUtil::T("UI_QUITUNSAVED_TEXT", fmt::format("{:02}:{:02}", local.Hour, local.Minute), minutes,
                                SaveNotice::TextOf(Preferences::SaveFault()));
  const GameClient::Client& client = *GameClient::Client::Ins();
  CommonDialog::Show(LocalizedUtil::T("UI_QUITUNSAVED_TITLE"), content, LocalizedUtil::T("UI_QUITUNSAVED_RETRY"),
                     LocalizedUtil::T("UI_QUITUNSAVED_QUIT"),
                     Bound<>(client,
                             [] {
                               if (Preferences::SaveNow()) {
                                 Engine::Runtime::Get().Quit();
                               } else {
                                 // The old dialog has closed by now, so this opens a new one, with
                                 // the minutes and the save fault read afresh.
                                 Ask(LocalizedUtil::T("UI_QUITUNSAVED_STILLFAILS") + " ");
                               }
                             }),
                     Bound<>(client, [] { Engine::Runtime::Get().Quit(); }));
}

}  // namespace

bool UnsavedQuit::HoldBack() {
  // False lets the quit go on. Without a client it must, since Ask binds both of its actions to
  // the client.
  if (Preferences::SaveNow() || !GameClient::Client::Ins()) return false;
  Ask("");
  return true;
}

}  // namespace UI
