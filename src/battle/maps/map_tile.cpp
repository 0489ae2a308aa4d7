/*
 * Records where the pieces of a battlefield rest, then moves its layers from there. OnCreate needs
 * the handles that Bind fills: it hides the points and stores the rest positions. SetCenterPos and
 * ShowBattle work from these, and do nothing on a map without the layer they move.
 */
#include "battle/maps/map_tile.h"

#include "client/util/utility.h"
#include "engine/assets/binder.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/runtime.h"

namespace Game {
namespace {

constexpr Vec3 kRaisedPosition{0, 4.3f, 0};

}  // namespace

void MapTile::Bind(Binder& bind) {
  if (!bind.Field("MapID", MapID)) bind.Element().Fail("needs MapID");
  bind.Optional("TopMap", TopMap);
  bind.Optional("LeftTopBoard", LeftTopBoard);
  bind.Optional("RightTopBoard", RightTopBoard);
  bind.Optional("BottomMap", BottomMap);
  bind.Field("MapPoints", MapPoints);
}

void MapTile::OnCreate() {
  for (const auto& point : MapPoints) {
    point->SetActive(false);
    MapPos.push_back(point->Position());
  }
  if (BottomMap) originalPos = BottomMap->Position();
  if (LeftTopBoard) leftBoardPos = LeftTopBoard->Position().x;
}

void MapTile::SetCenterPos(Vec3 mapPos) {
  const Camera* mainCamera = Camera::Main();
  const Camera* uiCamera = Utility::UICamera();
  if (!TopMap || !mainCamera || !uiCamera) return;
  const float centre = mainCamera->ScreenToWorldPoint({Runtime::Get().ScreenSize().x / 2, 0, 0}).x;
  // The left of the fitted game, not of the screen: on a screen wider than the game the bars would hide the edge.
  const float left = uiCamera->ScreenToWorldPoint({Camera::GameArea().min.x, 0, 0}).x;
  // A negative limit becomes 0, since std::clamp needs a lower bound no greater than its upper
  // one.
  const float maxOffset = std::max(0.0f, left - leftBoardPos);
  // With centre 0, mapPos.x 4 and a limit of 3, the layer lands at -3. The x is absolute, not
  // added to the last slide, so mapPos must be the unslid place.
  TopMap->SetPosition({std::clamp(centre - mapPos.x, -maxOffset, maxOffset), TopMap->Position().y, 0});
}

void MapTile::ShowBattle(bool isShow) {
  if (!BottomMap) return;
  BottomMap->SetPosition(isShow ? kRaisedPosition : originalPos);
  for (Drawable* ground : BottomMap->GetComponentsInChildren<Drawable>()) {
    ground->SortingLayer = isShow ? SortingLayer::Foreground : SortingLayer::Map;
  }
}

const ComponentType<MapTile> kMapTile("MapTile");

}  // namespace Game
