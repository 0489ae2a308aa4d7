/*
 * Works out a hero's attributes and battle point, and carries out levelling, grading up and
 * changes of equipment. Such a change first alters Level, Grade or EquipInfos;
 * CalcAttrDifferAndTrigger then recomputes the attributes from scratch and raises HeroInfoChanged
 * with the difference. Tables, roster, equipment and skills are reached through Client::Ins(), so
 * the hero table and the equipment must be loaded before FromJson restores a hero.
 */
#include "client/heroes/hero_info.h"

#include <algorithm>

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/skills/skill_module.h"
#include "client/tips/show_tip.h"
#include "client/util/s_utility.h"
#include "client/util/saturate.h"
#include "engine/core/log.h"
#include "framework/json/json.h"

namespace GameClient {
namespace {

constexpr int kEmptySlot = -1;
constexpr float kFactorPerGrade = 1.2F;
constexpr float kElementAdvantage = 0.25F;
// Indexed by GradeType: Green stops at level 50, Purple at 150, Max at 250. If the enum grows,
// this table must too, or the last grade gets a cap of 0 and FromJson rejects heroes saved at it.
constexpr std::array kLevelCapByGrade{50, 90, 120, 150, 180, 200, 220, 230, 240, 250};

// Doesn't stop at Max: from there it gives 10, a grade without a level cap. HeroUpGrade therefore
// asks IsCanUpGrade first.
GradeType NextGrade(GradeType grade) { return static_cast<GradeType>(static_cast<int>(grade) + 1); }

bool Require(bool condition, const char* tipKey) {
  if (!condition) ShowTip(tipKey);
  return condition;
}

}  // namespace

// Grade is declared before Data in the class, so it is initialised first and reads `data` before
// the move empties it. Swapping the two members would break this.
HeroInfo::HeroInfo(int level, RowPtr<HeroData> data) : Level(level), Grade(data->GradeType), Data(std::move(data)) {
  CalcAttr();
}

HeroInfo::HeroInfo(int heroInfoID, int heroDataID, int level)
    : HeroInfo(level, Client::Ins()->Game->HeroDatas[heroDataID]) {
  HeroInfoID = heroInfoID;
  GetTime = SUtility::Stamp_NowDateTime();
}

HeroPtr HeroInfo::FromJson(const JObject& record) {
  const auto hero =
      std::make_shared<HeroInfo>(record["Level"].AsInt(), Client::Ins()->Game->HeroDatas[record["HeroDataID"].AsInt()]);
  hero->HeroInfoID = record["HeroInfoID"].AsInt();
  hero->Grade = record["Grade"].AsEnum<GradeType>();
  hero->GetTime = record["GetTime"].AsLong();
  if (hero->Data->IsEnemy()) throw std::runtime_error("an enemy can't be owned");
  // A level limit of 0 marks a grade outside the cap table. The checks come before any piece is
  // put on, so a rejected record leaves no equipment tied to a discarded hero.
  if (hero->Level < 1 || hero->Level > MAX_LEVEL || hero->GetLevelLimit() == 0) {
    throw std::runtime_error("the level or the grade is out of range");
  }

  // All IDs are looked up before the first Equip, so a list that can't be read fails before any
  // piece has changed.
  EquipList pieces;
  for (const JToken& id : record["Equips"].AsArray()) pieces.push_back(Client::Ins()->Equip->GetEquipByID(id.AsInt()));
  for (const EquipPtr& piece : pieces) {
    // A piece that already has a wearer stays there. Passing false keeps loading from raising
    // HeroInfoChanged; the CalcAttr after the loop counts all pieces at once.
    if (piece && !piece->Hero()) hero->Equip(piece, false);
  }
  hero->CalcAttr();
  return hero;
}

// The attributes are written but FromJson doesn't read them back: it recomputes them. Equips holds
// one ID for each slot, -1 where empty; on loading, the piece's own Pos chooses the slot, not its
// place in the list.
JObject HeroInfo::ToJson() const {
  JArray equips;
  for (const EquipPtr& piece : EquipInfos) equips.Add(piece ? piece->ID : kEmptySlot);
  return {{"HeroInfoID", HeroInfoID},        {"HeroDataID", Data->ID}, {"Level", Level}, {"NowAttr", NowAttr.ToJson()},
          {"ExtraAttr", ExtraAttr.ToJson()}, {"Equips", equips},       {"Grade", Grade}, {"GetTime", GetTime}};
}

HeroPtr HeroInfo::NextGradePreview() const {
  const auto preview = std::make_shared<HeroInfo>(Level, Data);
  preview->Grade = NextGrade(Grade);
  // Copied directly rather than through Equip, which would make the preview the wearer of the real
  // pieces.
  preview->EquipInfos = EquipInfos;
  preview->CalcAttr();
  return preview;
}

bool HeroInfo::IsInBossTeam() const {
  return std::ranges::any_of(Client::Ins()->Game->BattleTeam.Members(),
                             [this](const HeroPtr& member) { return member.get() == this; });
}

const std::vector<SkillPtr>& HeroInfo::SkillInfos() const {
  // Empty means not fetched yet. Records given to SetSkillInfos win as long as they aren't empty;
  // an empty list is replaced by the shared records here.
  if (skillInfos.empty()) skillInfos = Client::Ins()->Skill->GetSkills(Data->Skills);
  return skillInfos;
}

// The order of the steps matters: level growth, passive skill, equipment, grade factor, then the
// AddAttr bonus. Growth counts from level 1, so a base of 100 with a gain of 10 gives 110 at level
// 1 and 150 at level 5.
void HeroInfo::CalcAttr() {
  NowAttr = Data->BaseAttr + Data->LvUpBaseAttr * static_cast<float>(Level);
  ExtraAttr = Data->ExtraAttr + Data->LvUpExtraAttr * static_cast<float>(Level);

  if (!Data->PassiveSkills.empty()) {
    if (const auto passive = Client::Ins()->Skill->PassiveSkillDatas.Find(Data->PassiveSkills.front())) {
      // Taken from the values before equipment is added, so better pieces don't enlarge the
      // passive bonus.
      PassiveAttr = SkillModule::GetPassiveAttr(NowAttr, passive->Attr, passive->AddValue, Level);
      PassiveExtraAttr = SkillModule::GetPassiveExtraAttr(ExtraAttr, passive->ExtraAttr, passive->AddValue, Level);
      NowAttr += PassiveAttr;
      ExtraAttr += PassiveExtraAttr;
    }
  }

  for (const EquipPtr& piece : EquipInfos) {
    if (piece) piece->AddTo(NowAttr, ExtraAttr);
  }

  // A table that has raised a hero's starting grade must not turn the saved hero's values negative.
  if (Grade > Data->GradeType) {
    const int gradesGained = static_cast<int>(Grade) - static_cast<int>(Data->GradeType);
    // One grade gained multiplies by 1.2, two by 2.4. At the starting grade the step is skipped,
    // as a factor of 0 would wipe out the values. Equipment is multiplied too, the AddAttr bonus
    // is not.
    const float factor = static_cast<float>(gradesGained) * kFactorPerGrade;
    NowAttr = NowAttr * factor;
    ExtraAttr = ExtraAttr * factor;
  }

  NowAttr += addAttr;
  ExtraAttr += addExtraAttr;
}

void HeroInfo::CalcAttrDifferAndTrigger() {
  // Copied before CalcAttr overwrites them. After several calls with `isCalcAttrNow` false these
  // are still the values from before the first, so one event covers the whole batch.
  const Attr oldAttr = NowAttr;
  const GameClient::ExtraAttr oldExtraAttr = ExtraAttr;
  CalcAttr();
  GameModule::HeroInfoChanged.Trigger(
      {.Hero = shared_from_this(), .AttrDiffer = NowAttr - oldAttr, .ExtraAttrDiffer = ExtraAttr - oldExtraAttr});
}

void HeroInfo::SetAttr(const Attr& attr, const GameClient::ExtraAttr& extraAttr) {
  NowAttr = attr;
  ExtraAttr = extraAttr;
}

void HeroInfo::AddAttr(const Attr& attr, const GameClient::ExtraAttr& extraAttr) {
  addAttr += attr;
  addExtraAttr += extraAttr;
}

int HeroInfo::BattlePoint() const { return WeightedBattlePoint(1, 1, 1); }

int HeroInfo::EnemyGameLevelBattlePoint() const {
  const MapData& map = *Client::Ins()->Game->NowHookMapData();
  return WeightedBattlePoint(map.AttackParam, map.HPParam, map.ArmorParam);
}

namespace {

// What one point of each attribute adds to the weighted sum, which is then divided by kPointsPerBattlePoint. A whole
// 1.0 of damage reduction is worth about four points of attack.
struct BattlePointWeights {
  static constexpr int Attack = 250;
  static constexpr int HP = 10;
  static constexpr int Armor = 140;  // each of the two
  static constexpr int AttackRate = 6;
  static constexpr int DamageReduction = 1010;
  static constexpr int Critical = 2;
  static constexpr int CriticalDamage = 5;
  static constexpr int Hit = 6;
  static constexpr int Dodge = 6;
};
constexpr float kPointsPerBattlePoint = 20;

}  // namespace

// The parameters scale only attack, HP and the two armors. With all of them 1, 100 attack and 1000
// HP alone give (25000 + 10000) / 20 = 1750. The integer products are made in 64 bits, since
// attack above about 8.5 million times 250 would overflow an int.
int HeroInfo::WeightedBattlePoint(float attackParam, float hpParam, float armorParam) const {
  using W = BattlePointWeights;
  // Summed in this order, in single precision.
  const auto term = [](int value, int weight) { return static_cast<float>(int64_t{value} * weight); };
  const float sum = term(NowAttr.Attack, W::Attack) * attackParam + term(NowAttr.HP, W::HP) * hpParam +
                    NowAttr.P_Armor * W::Armor * armorParam + NowAttr.M_Armor * W::Armor * armorParam +
                    NowAttr.AttackRate * W::AttackRate + NowAttr.DamageReduction * W::DamageReduction +
                    term(ExtraAttr.Critical, W::Critical) + term(ExtraAttr.CriticalDamage, W::CriticalDamage) +
                    term(ExtraAttr.Hit, W::Hit) + term(ExtraAttr.Dodge, W::Dodge);
  return FloorToInt(sum / kPointsPerBattlePoint);
}

float HeroInfo::WhoisyourDadddy(const HeroInfo& target) const {
  // DadAttr is tested first, so an element that is both DadAttr and SonAttr gives -0.25.
  if (target.Data->AttributeType == Data->DadAttr) return -kElementAdvantage;
  return target.Data->AttributeType == Data->SonAttr ? kElementAdvantage : 0;
}

bool HeroInfo::IsCanUpLv() const {
  const auto cost = Client::Ins()->Game->HeroUpLevelDatas.Find(Level);
  if (Level >= MAX_LEVEL || !cost) return false;
  const PlayerModule& player = *Client::Ins()->Player;
  // Each result is stored before they are combined; joining the calls with && would stop at the
  // first failure and hide the other tips.
  const bool hasGrade = Require(Grade >= cost->GradeLimit, "GAMECLIENT_GAME_HEROINFO_ADDATTR");
  const bool hasCoin = Require(player.Coin() >= cost->CostCoin, "GAMECLIENT_GAME_HEROINFO_ADDATTR_1");
  const bool hasExp = Require(player.Exp() >= cost->CostExp, "GAMECLIENT_GAME_HEROINFO_ADDATTR_2");
  return hasGrade && hasCoin && hasExp;
}

void HeroInfo::HeroUpLv() {
  if (!IsCanUpLv()) return;
  // Looked up and paid before Level rises, because the row of the current level holds the price of
  // leaving it.
  const HeroUpLevelData& cost = *Client::Ins()->Game->HeroUpLevelDatas[Level];
  Client::Ins()->Player->UseCoin(cost.CostCoin);
  Client::Ins()->Player->UseExp(cost.CostExp);
  ++Level;
  CalcAttrDifferAndTrigger();
}

int HeroInfo::GetMaxLvByGrade(GradeType grade) {
  // A negative grade turns into a huge index here, so it gets 0 just like one past the end.
  const auto index = static_cast<size_t>(grade);
  return index < kLevelCapByGrade.size() ? kLevelCapByGrade[index] : 0;
}

bool HeroInfo::IsCanUpGrade() const {
  const GameModule& game = *Client::Ins()->Game;
  const auto cost = game.HeroUpGradeDatas.Find(Grade);
  if (Grade >= MAX_Grade || !cost) return false;
  return std::ranges::count_if(game.HeroInfos, [this](const HeroPtr& hero) { return IsMaterail(*hero); }) >= cost->Num;
}

bool HeroInfo::IsMaterail(const HeroInfo& other) const {
  const auto cost = Client::Ins()->Game->HeroUpGradeDatas.Find(Grade);
  if (!cost || other.Grade != cost->MaterialGrade) return false;
  switch (cost->MaterialType) {
    case UpGradeMaterialType::SameAttrHero:
      return other.Data->AttributeType == Data->AttributeType;
    case UpGradeMaterialType::SameHero:
      return other.Data->ID == Data->ID;
  }
  return false;
}

void HeroInfo::HeroUpGrade(HeroList materials) {
  if (!IsCanUpGrade()) return;
  for (const HeroPtr& material : materials) {
    // IsMaterail can accept the hero itself, for instance when the price asks for its own grade
    // and definition; removing it would consume the hero being raised.
    if (material.get() != this) Client::Ins()->Game->RemoveHero(material);
  }
  Grade = NextGrade(Grade);
  CalcAttrDifferAndTrigger();
}

// Throws std::out_of_range when the piece names a slot that doesn't exist.
EquipPtr& HeroInfo::SlotOf(const EquipInfo& piece) { return EquipInfos.at(static_cast<size_t>(piece.Pos())); }

void HeroInfo::Equip(EquipPtr piece, bool isCalcAttrNow) {
  if (!piece) {
    Log::Error("空装备不能穿戴");
    return;
  }
  const EquipPtr old = std::exchange(SlotOf(*piece), piece);
  piece->OnEquip(shared_from_this());
  // Putting on the piece already worn must not reach OnUnEquip, which would release a piece that
  // is still in the slot.
  if (old && old != piece) old->OnUnEquip();
  if (isCalcAttrNow) CalcAttrDifferAndTrigger();
}

void HeroInfo::UnEquip(EquipPtr piece, bool isCalcAttrNow) {
  if (Client::Ins()->Bag->IsBagFull()) {
    Log::Info("背包已满，无法脱下装备");
    return;
  }
  if (!piece || SlotOf(*piece) != piece) return;
  // `piece` is held by value: a caller may pass the slot itself through GetTypeEquip, and clearing
  // the slot would then leave nothing to call OnUnEquip on.
  SlotOf(*piece) = nullptr;
  piece->OnUnEquip();
  if (isCalcAttrNow) CalcAttrDifferAndTrigger();
}

void HeroInfo::ExchangeEquip(EquipPtr piece) {
  const HeroPtr other = piece ? piece->Hero() : nullptr;
  if (!other) return Equip(piece);

  other->UnEquip(piece);
  // A copy, not a reference to the slot: UnEquip empties the slot, and the piece is still needed
  // for the other hero.
  const EquipPtr mine = SlotOf(*piece);
  if (mine) UnEquip(mine);
  Equip(piece);
  if (mine) other->Equip(mine);
}

}  // namespace GameClient
