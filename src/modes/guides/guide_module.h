// The tutorial's seven guides and their saved progress. At most one runs at a time; their steps belong to the screens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/base_module.h"
#include "client/port.h"
#include "framework/save_store/saved.h"

namespace GameClient {

class BaseGuide : public Tracked {
 public:
  explicit BaseGuide(std::string guideName);

  // Starts the guide if it may start. It is active by the time this returns.
  virtual void CheckGuide() {}
  bool CantGuide() const;

  const std::string GuideName;
  Saved<int> Step;  // Where to go on from after a restart; 0 is the beginning.
  Saved<bool> IsEnd;
  bool IsActive = false;
};

// Without screens, a guide keeps its progress and never starts.
class GuideFactory : public Port<GuideFactory> {
 public:
  virtual std::unique_ptr<BaseGuide> Make(const std::string& name) { return std::make_unique<BaseGuide>(name); }
};

class GuideModule : public RecordlessModule {
 public:
  void Init(const JsonLiteDB& db, std::function<void()> done) override;

  bool IsGuiding() const;
  bool IsAllEnd() const;

  bool Enable = true;
  Handle<BaseGuide> ShopGuide, FightBossGuide, TaskGuide, FastHookGuide, HeroEquipGuide, HeroGradeGuide,
      HookRewardGuide;

 private:
  BaseGuide& Add(const std::string& name);

  std::vector<std::unique_ptr<BaseGuide>> guides;
};

}  // namespace GameClient
