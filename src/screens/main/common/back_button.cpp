// The ways out of a screen: the backdrop beside a dialog, the close or back button, and the back key, which closes an
// open tip or list before the screen that it lies on.
#include "engine/ui/input.h"
#include "framework/ui_stack/ui_stack.h"
#include "screens/main/common/screen.h"

namespace UI {
namespace {

// An open tip or list. Its object is open while active; without an `onBack` action the back key switches it off.
class BackKeyPopup : public UIBehaviour {
 public:
  void Bind(Binder& bind) override { bind.Field("onBack", onBack); }

 private:
  void OnUpdate() override {
    if (!Input::BackKeyDown() || !IsOnTop() || !Input::TakeBackKey()) return;
    if (onBack.HasListeners()) return onBack.Invoke();
    Object().SetActive(false);
  }

  Event<> onBack;
};

bool HasOpenPopupOnTop(const UIBehaviour& screen) {
  const auto* stack = screen.Object().GetComponentInParents<UIStack>();
  const UIGroup* top = stack ? stack->Top() : nullptr;
  if (!top || !top->gameObject) return false;
  return std::ranges::any_of(top->gameObject->GetComponentsInChildren<BackKeyPopup>(),
                             [](const BackKeyPopup* popup) { return popup->Object().IsActiveInScene(); });
}

// Closes its own group on a tap or the back key, and only while that group is on top, so that neither a double tap nor
// two controls that hear the same key can close a second screen.
class MenuBackBtn : public UIBehaviour, public PointerHandler {
 public:
  void OnPointerClick() override {
    if (IsOnTop()) Close();
  }

 private:
  void OnUpdate() override {
    if (TakeBackKeyFor(*this)) Close();
  }
};

class AlphaBGBack : public MenuBackBtn {};

// Closes its group by the back key alone.
class BackKeyBack : public UIBehaviour {
 private:
  void OnUpdate() override {
    if (TakeBackKeyFor(*this)) Close();
  }
};

const ComponentType<BackKeyPopup> kBackKeyPopup("BackKeyPopup");
const ComponentType<MenuBackBtn> kMenuBackBtn("MenuBackBtn");
const ComponentType<AlphaBGBack> kAlphaBGBack("AlphaBGBack");
const ComponentType<BackKeyBack> kBackKeyBack("BackKeyBack");

}  // namespace

bool TakeBackKeyFor(const UIBehaviour& screen) {
  return Input::BackKeyDown() && screen.IsOnTop() && !HasOpenPopupOnTop(screen) && Input::TakeBackKey();
}

}  // namespace UI
