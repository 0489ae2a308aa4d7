/*
 * Carries a player's progress through the bosses and pays for the wins. PVEStart opens the battle,
 * PVEFinish records its result and deals cards after a win, and OnPVEExit settles a card that was
 * not taken. The debt is saved but the cards are not, so a deal lost with a restart is replaced by
 * a new one in Ready.
 */
#include "modes/pve/pve_module.h"

#include "battle/figures/character_health.h"
#include "battle/game_info_base.h"
#include "battle/game_manager.h"
#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/player/player_module.h"
#include "engine/core/random.h"

namespace GameClient {
namespace {

constexpr char kChallengesKey[] = "FreeChallengeNum";
constexpr char kBossHealthKey[] = "ResidualBossHP";
constexpr char kLevelKey[] = "NowPveMapData";

// A roll from 0 to 1 above both of these is equipment.
constexpr float kHighestDiamondRoll = 0.1f;
constexpr float kHighestCoinRoll = 0.5f;

constexpr int kLowestCardGrade = 2;
constexpr int kHighestCardGrade = 5;
constexpr int kCardCoins = 30;
constexpr int kCardDiamonds = 5;
constexpr float kDoubleDiamondsChance = 0.2f;

// The smaller limit is tested first, since a roll of 0.05 is under both. Rolls up to 0.1 give
// diamonds, those up to 0.5 coins, and the rest equipment.
PVERewardType DrawRewardType() {
  const float roll = Random().Value();
  if (roll <= kHighestDiamondRoll) return PVERewardType::Diamond;
  return roll <= kHighestCoinRoll ? PVERewardType::Coin : PVERewardType::Equip;
}

}  // namespace

// Coins come to between 24 and 36, cut to a whole number, and diamonds to 5 or 10. Equipment
// depends on the current level, so NowPveMapData must be set before any card is made.
void PVEReward::GenerateReward() {
  const Client& client = *Client::Ins();
  if (RewardType == PVERewardType::Coin) Num = static_cast<int>(Random().Range(0.8f, 1.2f) * kCardCoins);
  if (RewardType == PVERewardType::Diamond) Num = kCardDiamonds * (Random().Value() <= kDoubleDiamondsChance ? 2 : 1);
  if (RewardType == PVERewardType::Equip) {
    EquipInfo = client.Equip->DropEquip(client.PVE->NowPveMapData->BossLevel, kLowestCardGrade, kHighestCardGrade);
  }
}

void PVEReward::GetReward() {
  // The card is marked before it pays, so a second call returns here.
  if (std::exchange(IsAlreadyGet, true)) return;
  const Client& client = *Client::Ins();
  // Clears the saved debt, so that PayOwedCard does not pay for the same deal again.
  client.PVE->SetIsFlipped(true);
  if (RewardType == PVERewardType::Coin) client.Player->AddCoin(Num, true);
  if (RewardType == PVERewardType::Diamond) client.Player->AddDiamond(Num, true);
  if (RewardType == PVERewardType::Equip) client.Equip->SaveEquip(EquipInfo);
}

void PVEModule::InitJsonLiteDB(const JsonLiteDB& db) {
  PVEMapDatas.Load(db, "PVE", &PVEMapData::LevelID);
  for (const RowPtr<PVEMapData>& level : PVEMapDatas) MaxChapters = std::max(MaxChapters, level->Chapters);
}

void PVEModule::Ready() {
  PlayerModule::EventOnTomorrow.Register(this, &PVEModule::OnRefreshInfo);
  FreeChallengeNum = ReadSaved(kChallengesKey, DAY_FREECHALLENGENUM);
  ResidualBossHP = Clamp01(ReadSaved(kBossHealthKey, 1.0f));
  NowPveMapData = PVEMapDatas.Find(ReadSaved(kLevelKey, PVEMapData::kFirstLevelID));
  if (!NowPveMapData) {
    KeepDamaged(kLevelKey, "there is no such level");
    NowPveMapData = PVEMapDatas[PVEMapData::kFirstLevelID];
  }
  // Comes last because an equipment card reads the level found above.
  PayOwedCard();
}

// Sets the number and does not add to it, so unused challenges are not carried over.
void PVEModule::OnRefreshInfo() { WriteSaved(kChallengesKey, FreeChallengeNum = DAY_FREECHALLENGENUM); }

ChapterState PVEModule::ChapterState(int index) const {
  if (index <= 0 || index > MaxChapters) return ChapterState::None;
  if (index == NowPveMapData->Chapters) return ChapterState::Now;
  return index < NowPveMapData->Chapters ? ChapterState::Pass : ChapterState::Lock;
}

void PVEModule::PVEStart() {
  PVEScreens::Get().ShowFight();
  Game::GameManager::Ins()->CreateGame(Game::GameMode::Pve);
  UI::AudioManager::PlayMusic("Audio/pve");
}

void PVEModule::PVEFinish(bool isSuccess) {
  WriteSaved(kChallengesKey, --FreeChallengeNum);
  // After a loss the boss's health is read from the running battle, so this must be called while
  // the boss is still in EnemyTeam. After a win the 1 is for the next boss.
  ResidualBossHP = isSuccess ? 1 : Game::GameManager::GameInfo()->EnemyTeam.Members().at(0)->health->HPFraction();
  WriteSaved(kBossHealthKey, ResidualBossHP);
  if (!isSuccess) return PVEScreens::Get().ShowLoss();

  // Past the last level NextLevel gives the same one, so the last boss can be fought again. The
  // level moves on before the deal, so equipment is rolled at the next boss's level.
  NowPveMapData = NowPveMapData->NextLevel();
  WriteSaved(kLevelKey, NowPveMapData->LevelID);
  GenerateReward();
  PVEScreens::Get().ShowCards();
}

void PVEModule::GenerateReward() {
  ListPveRewards.clear();
  SetIsFlipped(false);
  for (int i = 0; i < REWARD_NUM; ++i) ListPveRewards.emplace_back(DrawRewardType());
}

// The cards are alike until they are turned, so the first is as good as any.
void PVEModule::PayOwedCard() {
  if (IsFlipped()) return;
  if (ListPveRewards.empty()) GenerateReward();
  ListPveRewards.front().GetReward();
}

// After a loss with no card owed, nothing is paid.
void PVEModule::OnPVEExit() {
  PayOwedCard();
  ClientScreens::Get().BackToMainBoard();
  UI::AudioManager::PlayMusic("Audio/bg");
}

}  // namespace GameClient
