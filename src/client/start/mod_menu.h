// The root of the UI stack, through which every screen is opened. It also starts the game: it picks the language,
// creates the client, loads the game scene and looks for updates.
#pragma once

#include <string>

#include "client/namespaces.h"
#include "framework/ui_stack/ui_mod.h"
#include "framework/update/update_manager.h"

namespace UI {

class LoadingBG;

class ModMenu : public UIMod<ModMenu>, public IUpdateListener {
 public:
  void Bind(Binder& bind) override;

  // Does nothing within three hours of a check that passed.
  void CheckUpdateIfNeed();

  void OnPassUpdate() override;
  void OnFindMainUpdate(const std::string& info) override;
  void OnFindPatchUpdate(const std::string& info, float size) override;
  void OnError(const std::string& error) override;

  // The parent of the battle's health bars and floating texts.
  Handle<SceneObject> goHUDRoot;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  Routine LoadGame();

  Handle<LoadingBG> goBg;
  bool hasPatch = false;
};

}  // namespace UI
