// The base of every module: a part of the game's state that lives as long as the client does.
#pragma once

#include <functional>

#include "client/namespaces.h"
#include "engine/core/handle.h"

namespace VorqPlugin {
class JsonLiteDB;
}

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
};

}  // namespace GameClient
