// The base of every screen, and what the UI stack tells it.
#pragma once

#include <any>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace VorqUI {

class UIGroup;
using UIArgs = std::vector<std::any>;

// Only components on a screen's root object hear these.
class IUIStackBehaviour {
 public:
  virtual void OnUIShow(const UIArgs& /*args*/) {}
  // The stack is in the middle of closing: open and close nothing here.
  virtual void OnUIClose() {}
  // The stack has settled and the screen still exists: the place for a step that must follow every way of closing it.
  virtual void OnUIClosed() {}
  virtual void OnUIPause(bool /*cover*/) {}
  virtual void OnUIResume(bool /*fromCover*/) {}

 protected:
  ~IUIStackBehaviour() = default;
};

class IUIPoolBehaviour {
 public:
  virtual void OnUISpawned() {}
  virtual void OnUIDespawn() {}

 protected:
  ~IUIPoolBehaviour() = default;
};

class IUIShowArgs {
 public:
  virtual void SpreadArgs(const UIArgs& args) = 0;

 protected:
  ~IUIShowArgs() = default;
};

// A screen that derives from this gets its arguments by type, right after OnUIShow.
template <class... Params>
class TakesArgs : public IUIShowArgs {
 public:
  static UIArgs PackArgs(Params... params) { return {std::any(std::move(params))...}; }

  void SpreadArgs(const UIArgs& args) final {
    if (args.size() != sizeof...(Params)) throw std::invalid_argument("a screen got the wrong number of arguments");
    [&]<size_t... kIndex>(std::index_sequence<kIndex...>) { OnUIShowArgs(std::any_cast<Params>(args[kIndex])...); }
    (std::index_sequence_for<Params...>{});
  }

 protected:
  virtual void OnUIShowArgs(Params... params) = 0;
};

class UIBehaviour : public Component, public IUIPoolBehaviour, public IUIStackBehaviour {
 public:
  // These three speak of the group that this component is in, however deep.
  bool IsOpen() const;
  bool IsOnTop() const;
  // Closes that group and no other, wherever it is in the stack. Does nothing the second time.
  void Close();

  // So that a callback bound to a screen runs nothing once the screen has closed.
  bool TakesCallbacks() const override { return IsOpen(); }

 private:
  UIGroup* OwnGroup() const;
};

// A screen with a static handle to the instance that is shown. One that overrides OnUIShow or OnUIClose calls the base.
template <class T>
class SingleUiBehaviour : public UIBehaviour {
 public:
  static Handle<T> Ins() { return instance; }

  void OnUIShow(const UIArgs& /*args*/) override { instance = static_cast<T*>(this); }
  void OnUIClose() override {
    if (instance.Get() == this) instance = nullptr;
  }

 private:
  static inline Handle<T> instance;
};

}  // namespace VorqUI
