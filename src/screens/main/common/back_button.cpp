// The two ways out of a screen: the backdrop beside a dialog, and the close or back button.
#include "engine/ui/input.h"
#include "screens/main/common/screen.h"

namespace UI {
namespace {

// Closes its own group on a tap or the back key, and only while that group is on top, so that neither a double tap nor
// two controls that hear the same key can close a second screen.
class MenuBackBtn : public UIBehaviour, public PointerHandler {
 public:
  void OnPointerClick() override {
    if (IsOnTop()) Close();
  }

 private:
  void OnUpdate() override {
    if (Input::BackKeyDown() && IsOnTop() && Input::TakeBackKey()) Close();
  }
};

class AlphaBGBack : public MenuBackBtn {};

const ComponentType<MenuBackBtn> kMenuBackBtn("MenuBackBtn");
const ComponentType<AlphaBGBack> kAlphaBGBack("AlphaBGBack");

}  // namespace
}  // namespace UI
