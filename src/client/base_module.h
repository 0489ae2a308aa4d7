// The base of every module: a part of the game's state that lives as long as the client does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/namespaces.h"
#include "engine/core/handle.h"

namespace VorqPlugin {
class JObject;
class JsonLiteDB;
}  // namespace VorqPlugin

namespace GameClient {

class BaseModule : public Tracked {
 public:
  // Modules start one after another: the next begins when this one has called `done`, which it does exactly once.
  // An override that does more than read tables can end by calling this one.
  virtual void Init(const JsonLiteDB& db, std::function<void()> done) {
    InitJsonLiteDB(db);
    done();
  }

  // Reads the module's tables.
  virtual void InitJsonLiteDB(const JsonLiteDB& /*db*/) {}

  // Runs when every module has its tables: the place to load saved state.
  virtual void Ready() {}

  // Runs when the client goes. Listeners, timers and routines bound to the module need no help to end.
  virtual void Destroy() {}

  // The module's state as one record. The client never asks, as each module saves its own keys; by default there is
  // none.
  virtual std::optional<std::string> ToJsonKey();
  virtual std::optional<JObject> ToJsonValue();
};

// A module for which asking for that record is a mistake, and throws.
class RecordlessModule : public BaseModule {
 public:
  std::optional<std::string> ToJsonKey() final;
  std::optional<JObject> ToJsonValue() final;
};

}  // namespace GameClient
