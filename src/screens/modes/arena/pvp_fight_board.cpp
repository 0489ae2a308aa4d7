/*
 * Fills the board over an arena fight with both sides' flags, names and scores, and announces them
 * for a few seconds. The opponent gets a random nickname and flag, while the player's come from
 * the player module; both scores come from the arena module. OnUIShow sets the texts and then
 * starts Announce.
 */
#include "screens/modes/arena/pvp_fight_board.h"

#include "client/client.h"
#include "client/player/player_module.h"
#include "engine/core/random.h"
#include "modes/arena/pvp_module.h"

namespace UI {
namespace {

constexpr int kFlagCount = 5;
constexpr float kAnnouncementSeconds = 3;

}  // namespace

// Clamps where the profile's flag dialog wraps: 7 gives flag 4, and -2 gives flag 0.
std::string FlagSprite(int flagIndex) { return fmt::format("UI/Flag_{}", std::clamp(flagIndex, 0, kFlagCount - 1)); }

void PVPFightInfoItem::Bind(Binder& bind) {
  bind.Field("imgFlag", imgFlag);
  bind.Field("txtName", txtName);
  bind.Field("txtScore", txtScore);
}

void PVPFightInfoItem::SetData(int flagIndex, const std::string& name, int score) {
  imgFlag->SetSprite(FlagSprite(flagIndex));
  txtName->SetText(name);
  txtScore->SetText(LocalizedUtil::T("UI_PVPFIGHTINFOITEM", score));
}

void PVPFightBoard::Bind(Binder& bind) {
  bind.Field("enemyItem", enemyItem);
  bind.Field("heroItem", heroItem);
  bind.Field("txtEnemyName", txtEnemyName);
  bind.Field("txtMyName", txtMyName);
  bind.Field("goVs", goVs);
}

void PVPFightBoard::OnUIShow(const UIArgs& /*args*/) {
  const PVPModule& arena = *Client::Ins()->PVP;
  const PlayerModule& player = *Client::Ins()->Player;
  // Drawn once and reused, since a second call could return another name and the item and the
  // label must agree.
  const std::string nickname = arena.GetRandomNickname();
  enemyItem->SetData(Random().Range(0, kFlagCount), nickname, arena.AIScore);
  heroItem->SetData(player.FlagIndex(), player.Name(), arena.MySocre);
  txtEnemyName->SetText(nickname);
  txtMyName->SetText(player.Name());
  // Started last, so both names are in place when goVs appears.
  StartRoutine(Announce());
}

// At once, together with the two sides drawn apart: a banner that waited would name them after the first blows.
Routine PVPFightBoard::Announce() {
  goVs->SetActive(true);
  // Suspends this routine and not the thread, so the game runs on while the banner stands.
  co_await Seconds(kAnnouncementSeconds);
  goVs->SetActive(false);
}

const ComponentType<PVPFightInfoItem> kPVPFightInfoItem("PVPFightInfoItem");
const ComponentType<PVPFightBoard> kPVPFightBoard("PVPFightBoard");

}  // namespace UI
