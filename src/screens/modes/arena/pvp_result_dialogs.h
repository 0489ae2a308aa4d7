// The dialogs that end an arena fight. Their argument is the change of score.
#pragma once

#include "screens/main/common/screen.h"
#include "screens/main/common/video_request.h"

namespace UI {

// However it is closed, the player leaves the arena.
class PVPResultDialog : public UIBehaviour, public TakesArgs<int> {
 public:
  void Bind(Binder& bind) override;

 protected:
  Handle<Text> txtAddScore;

 private:
  void OnOKClick() { Close(); }
  void OnUIClosed() override;
};

// The diamonds have been paid already; a video pays them again.
class PVPWinDialog : public PVPResultDialog {
 public:
  static void Show(int addScore) { ShowChoice<PVPWinDialog>(addScore); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(int addScore) override;
  void OnDoubleClick();

  Handle<Text> txtAddDimond;
  VideoRequest video;
};

class PVPLoseDialog : public PVPResultDialog {
 public:
  static void Show(int addScore) { ShowDialog<PVPLoseDialog>(addScore); }

 private:
  void OnUIShowArgs(int addScore) override;
};

}  // namespace UI
