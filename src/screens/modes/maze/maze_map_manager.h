// The maze's map: one pooled tile for each cell, in a honeycomb three wide.
#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "framework/util/singleton.h"
#include "screens/main/common/screen.h"

namespace GameClient {
class BaseMazeMapInfo;
class MazeInfo;
}  // namespace GameClient

namespace UI {

class UIShowHero;

class MazeMapItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetData(BaseMazeMapInfo& cell);
  void Refresh();

 private:
  // An opened fight shows its first enemy in place of an icon.
  void CheckCharacter(bool isShown);
  // The first tap opens the cell, and the next enters it.
  void OnPointerClick();

  Handle<Text> txtName;  // The kind of cell, for a developer's eyes only: it is never shown.
  Handle<SceneObject> goNormal, goCanShow, goShow, goPassed, goHard;
  Handle<Image> imgIcon;
  Handle<UIShowHero> character;
  Handle<BaseMazeMapInfo> mazeMapInfo;
};

class MazeMapManager : public Singleton<MazeMapManager> {
 public:
  void Bind(Binder& bind) override;
  void InitMap(const MazeInfo& info);
  void Refresh();
  void DespawnAll();

 private:
  // `steps` counts tile heights up from the start. A lower layer is farther back.
  void Place(BaseMazeMapInfo& cell, int column, float steps, size_t layer);

  Handle<SceneObject> firstNodePos;
  std::vector<Handle<SceneObject>> transforms;
  Asset<Template> goMazeMapItem;
  std::vector<Handle<MazeMapItem>> mazeMapItems;
};

}  // namespace UI
