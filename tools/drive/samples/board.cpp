#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/util/s_utility.h"
#include "drive/samples.h"
#include "screens/main/board/game_board.h"
#include "screens/main/board/off_line_reward_dialog.h"
#include "screens/modes/idle/fast_hook_dialog.h"

namespace Drive {
namespace {

using namespace UI;

constexpr int kHoursAway = 5;
constexpr int kSecondsAway = kHoursAway * 3600;

const Sample kGameBoard("UI/GameBoard", [] { BackTo(GameBoard::Group); });
const Sample kFastHook("UI/FastHookDialog", FastHookDialog::Show);
const Sample kOffline("UI/OffLineRewardDialog", [] {
  Client::Ins()->Player->SetOfflineTime(SUtility::Stamp_NowDateTime() - kSecondsAway);
  OffLineRewardDialog::Show();
});

}  // namespace
}  // namespace Drive
