/*
 * Fits labels, images and object visibility to the language that is current when the component is
 * created. Bind first reads the settings and settles which object is affected, and OnCreate then
 * applies them once through the localized texts or resources. A later SetLanguage does not reach
 * components that already exist, so the language has to be set before the templates are created.
 */
#include "framework/localisation/localized_components.h"

#include "engine/assets/binder.h"
#include "engine/core/per_run.h"
#include "engine/render/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localisation/localization.h"
#include "framework/localisation/localized_util.h"
#include "framework/resources/l_resources.h"

namespace VorqPlugin {
namespace {

// Puts the text of a key on its object's label.
class TextHelper : public Component {
 public:
  void Bind(Binder& bind) override { bind.Field("Key", key); }

 private:
  void OnCreate() override {
    // An empty key leaves the label's own text. A key without a translation is shown itself, as
    // the dictionary returns it.
    if (auto* label = GetComponent<Text>(); label && !key.empty()) label->SetText(LocalizedUtil::ToLocalized(key));
  }

  std::string key;
};

// Shows its targets, or else its own object, only in the languages listed; without `show`, only in the others.
class ShowByLang : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Read("langs", [this](std::string_view names) {
      for (const std::string_view name : Words(names)) {
        const std::optional<LanguageEnum> language = ParseLanguage(name);
        // A misspelt language stops the binding with an error that quotes the name, instead of
        // leaving the object wrongly shown or hidden.
        if (!language) throw std::invalid_argument(fmt::format("\"{}\" is no language", name));
        langs.push_back(*language);
      }
    });
    bind.Field("show", show);
    // Without a list of targets, the component's own object becomes the target.
    if (!bind.Field("Targets", targets)) targets.push_back(Object());
  }

 private:
  void OnCreate() override {
    const bool isListed = std::ranges::count(langs, Localization::Language()) > 0;
    // With "zh" listed and `show` false, the target is hidden in zh, where true differs from
    // false, and visible in en, where both are false.
    for (const auto& target : targets) target->SetActive(isListed == show);
  }

  std::vector<LanguageEnum> langs;
  bool show = false;
  std::vector<Handle<SceneObject>> targets;
};

// Gives an image the sprite of the language's folder.
class ImageSpriteReassign : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Field("atlasPath", atlasPath);
    bind.Field("spriteName", spriteName);
    bind.Field("autoResize", autoResize);
    // An image named in the template wins over the one on the same object. There may be neither,
    // hence the check in OnCreate.
    if (!bind.Optional("image", image)) image = GetComponent<Image>();
  }

 private:
  void OnCreate() override {
    if (!image) return;
    if (atlasPath.empty()) {
      image->Sprite = LResources::Load<Sprite>(spriteName);
    } else {
      const Asset<SpriteAtlas> atlas = LResources::Load<SpriteAtlas>(atlasPath);
      // A missing atlas clears the image's sprite; the previous one is not kept.
      image->Sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
    }
    if (autoResize) image->SetNativeSize();
  }

  std::string atlasPath, spriteName;
  bool autoResize = false;
  Handle<Image> image;
};

const ComponentType<TextFontReassign> kTextFontReassign("TextFontReassign");
const ComponentType<TextHelper> kTextHelper("TextHelper");
const ComponentType<ShowByLang> kShowByLang("ShowByLang");
const ComponentType<ImageSpriteReassign> kImageSpriteReassign("ImageSpriteReassign");

}  // namespace

// Returns a reference, so code installs its own source by assigning to the result.
TextFontReassign::FontRequest& TextFontReassign::onFontReq() { return PerRun<FontRequest>(); }

void TextFontReassign::Bind(Binder& bind) {
  bind.Field("fontPath", fontPath);
  if (!bind.Optional("text", text)) text = GetComponent<Text>();
}

void TextFontReassign::OnCreate() {
  if (!text) return;
  // A request function replaces the resources entirely: when it returns null, the resources are
  // not tried and the label keeps its face.
  const Asset<Typeface> font = onFontReq() ? onFontReq()(fontPath) : LResources::Load<Typeface>(fontPath);
  if (font) text->Style.Face = font->Face;
}

}  // namespace VorqPlugin
