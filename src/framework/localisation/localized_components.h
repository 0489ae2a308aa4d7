// Components that adapt a template to the current language, once, when they are created. Only this one has anything
// to offer to code; the others are in the source.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Engine {
class Text;
struct Typeface;
}  // namespace Engine

namespace VorqPlugin {

// Gives a label the font of the language's folder.
class TextFontReassign : public Component {
 public:
  using FontRequest = std::function<Asset<Typeface>(const std::string& path)>;

  // When set, it is asked in place of the resources.
  static FontRequest& onFontReq();

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  std::string fontPath;
  Handle<Text> text;
};

}  // namespace VorqPlugin
