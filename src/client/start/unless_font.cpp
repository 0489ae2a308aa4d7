// Looks up every character of the loaded texts behind the loading screen, so that no later screen waits for the fonts.
// Their pictures depend on size and outline, and are still made when first drawn.
#include "client/namespaces.h"
#include "engine/assets/component_type.h"
#include "engine/core/utf8.h"
#include "engine/render/font.h"
#include "engine/scene/component.h"
#include "framework/localisation/localized_util.h"

namespace UI {
namespace {

class UnlessFont : public Component {
  void OnStart() override {
    for (const auto& [key, text] : LocalizedDict::Ins()->Dict) {
      for (std::string_view rest = text; !rest.empty();) Font::Get().GlyphOf(Utf8::Take(rest));
    }
  }
};

const ComponentType<UnlessFont> kUnlessFont("UnlessFont");

}  // namespace
}  // namespace UI
