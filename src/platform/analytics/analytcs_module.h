// Starts the game-centre client, and reports the game's own events to the host.
#pragma once

#include <string>

#include "client/base_module.h"
#include "framework/json/json.h"

namespace GameClient {

class AnalytcsModule : public BaseModule {
 public:
  void Init(const JsonLiteDB& db, std::function<void()> done) override;

  void SetAccount(const std::string& id, const std::string& name);
  void SetValid();

  // Strings and numbers pass as they are, and anything else as its text.
  void Event(const std::string& id, const JObject& param = {});
};

// One kind of analytics event: `StatEvent::获取金币.Trigger({"获取金币-点击", 1})`.
class StatEvent {
 public:
  explicit StatEvent(std::string id) : id(std::move(id)) {}

  // Key, value, key, value and so on.
  void Trigger(std::initializer_list<JToken> params) const;
  void Trigger(const JObject& param) const;

  static const StatEvent 解锁英雄;  // a hero is unlocked
  static const StatEvent 获取金币;  // coins are obtained
  static const StatEvent 三个双倍;  // three doubles
  static const StatEvent 自动合成;  // an automatic merge
  static const StatEvent 升级技能;  // a skill is upgraded

 private:
  std::string id;
};

}  // namespace GameClient
