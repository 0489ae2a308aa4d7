// The levels and ranks of the active skills, and the bonus that a passive skill gives.
#pragma once

#include <map>

#include "client/base_module.h"
#include "client/heroes/hero_types.h"
#include "client/skills/skill_info.h"

namespace GameClient {

class SkillModule : public BaseModule {
 public:
  static constexpr int MAX_SKILL_LEVEL = 50;
  static constexpr int PER_RANK_LEVEL = 10;
  static constexpr int ADS_UP_LEVEL = 3;  // levels for a video

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  // Saves the level and rank of every skill, and gives no record.
  std::optional<JObject> ToJsonValue() override;

  bool IsCanUpSkillLevel(int id) const;
  bool IsCanUpSkillRank(int id) const;
  bool IsSkillTopLevel(int id) const;
  // The caller has taken the price. The level stops at the cap of the rank.
  void UpSkillLevel(int id, int levels);
  void UpSkillRank(int id);

  // The skills of the profession's first hero.
  std::vector<SkillPtr> GetSkillsByGero(ProfessionType profession) const;
  // The records of these skills; one that the table lacks is logged and left out.
  std::vector<SkillPtr> GetSkills(const std::vector<int>& ids) const;

  static int GetPassiveSkillLevel(int heroLevel);
  static Attr GetPassiveAttr(const Attr& attr, const AttrPercent& percent, float addValue, int level);
  static ExtraAttr GetPassiveExtraAttr(const ExtraAttr& attr, const ExtraAttrPercent& percent, float addValue,
                                       int level);

  std::map<int, SkillPtr> DicSkillInfos;
  Rows<PassiveSkillData> PassiveSkillDatas;
};

}  // namespace GameClient
