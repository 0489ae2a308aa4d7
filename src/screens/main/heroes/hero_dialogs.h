// The dialogs that only tell: a hero's attributes, what a new stage gave it, and how bonds work.
#pragma once

#include "client/fwd.h"
#include "screens/main/common/screen.h"

namespace UI {

class AttrChange;
class AttrItem;

class HeroInfoDialog : public UIBehaviour, public TakesArgs<HeroPtr> {
 public:
  static void Show(HeroPtr hero) { ShowDialog<HeroInfoDialog>(hero); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(HeroPtr hero) override;

  std::vector<Handle<AttrItem>> attrItems;
};

// Compares a hero's definition with the one before it. The game stands still meanwhile.
class HeroLvUpDialog : public UIBehaviour, public TakesArgs<HeroPtr> {
 public:
  static void Show(HeroPtr hero) { ShowDialog<HeroLvUpDialog>(hero); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShowArgs(HeroPtr hero) override;
  void OnEnable() override;
  void OnDisable() override;

  Handle<AttrChange> atk, defense, hp;
  Handle<Text> txtNowLv;
};

// Its figures come from the table of bonds, so that they are always the true ones.
class FetterDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<FetterDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;

  Handle<Text> txtNormal, txtDevil;
};

}  // namespace UI
