#include "bench/bench.h"
#include "engine/assets/component_type.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/ui/grid_list.h"
#include "engine/ui/text.h"
#include "framework/localisation/localization.h"

namespace Bench {
namespace {

using namespace Engine;

// Flies about, and bounces off the edges of the screen.
class Drifter : public Component {
  static constexpr Vec2 kRoom{6, 11};

  void OnUpdate() override {
    const Vec3 position = Object().LocalPosition() + velocity * Time::Delta();
    for (const int axis : {0, 1}) {
      if (std::abs(position[axis]) > kRoom[axis]) velocity[axis] = std::copysign(velocity[axis], -position[axis]);
    }
    Object().SetLocalPosition(position);
  }

  Vec3 velocity = Random().InsideUnitSphere() * 8.0f;
};

void MovingSprites(benchmark::State& state) {
  const Setting setting;
  Runtime runtime(setting.Options);
  SceneObject::Create("Camera").AddComponent<Camera>();
  const SpritePtr sprite = Sprite::FromTexture(std::make_shared<Texture>(Bitmap::Filled(64, 64, {})));
  for (int i = 0; i < state.range(); ++i) {
    SceneObject& object = SceneObject::Create("Sprite");
    object.AddComponent<SpriteRenderer>().Sprite = sprite;
    object.AddComponent<Drifter>();
  }

  DrawList list;
  MeasureFrames(state, [&] {
    runtime.Step(kFrame);
    DrawScene(list);
  });
  state.counters["draw_calls"] = list.Batches().size();
}
BENCHMARK(MovingSprites)->Arg(5000)->Unit(benchmark::kMillisecond);

class NumberList : public GridList {
  void FillCell(const CellHolder& holder) override {
    holder.Root->Find("Number")->Require<Text>().SetText(holder.ItemIndex);
  }
};
const ComponentType<NumberList> kNumberList("NumberList");

// A screenful of cells that alternate pictures and text, standing still or scrolling by that many rows a frame.
void ListOfTenThousandRows(benchmark::State& state) {
  constexpr int kColumns = 6;
  constexpr int kItems = 10'000 * kColumns;
  const Setting setting;
  Runtime runtime(setting.Options);
  Resources::Provide("Bench/Cell.xml", R"(<Image sprite="UI/Card" size="170">
      <Image name="Icon" sprite="Items/Coin" size="128"/>
      <Text name="Number" anchor="bottom" size="160 40" outline="ink"/>
      <Image name="Badge" sprite="UI/RedDot" anchor="bottom-right" size="40"/>
    </Image>)");
  Resources::Provide("Bench/Screen.xml", R"(<Object layer="UI"><Canvas/>
      <Camera name="Camera" shows="UI"/>
      <NumberList name="List" anchor="fill" cell="Bench/Cell"/>
    </Object>)");
  auto& numbers = Resources::Require<Template>("Bench/Screen")->Instantiate().Find("List")->Require<NumberList>();
  numbers.SetCount(kItems);

  DrawList list;
  int first = 0;
  MeasureFrames(state, [&] {
    if (state.range() > 0) numbers.ScrollTo(first = (first + state.range() * kColumns) % kItems);
    runtime.Step(kFrame);
    DrawScene(list);
  });
  state.counters["draw_calls"] = list.Batches().size();
  state.counters["objects"] = World::Get().ObjectCount();
}
BENCHMARK(ListOfTenThousandRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Laying out a label of each kind of text, wrapped into a box of three lines, with its glyphs known: a Chinese and an
// English sentence take the plain path, typed names in other scripts go through shaping and reordering.
void LayOutText(benchmark::State& state) {
  static constexpr const char* kTexts[] = {
      "英雄升级后攻击力提升，暴击伤害提升，命中率提升。",
      "Your heroes grow stronger with every level they gain.",
      "مرحبا بالأبطال في المعركة",
      "שלום לכל הגיבורים 2027",
      "नमस्ते क्षत्रिय योद्धा",
      "สวัสดีครับ ผู้กล้า",
      "🐉🔥 👍🏽 👨‍👩‍👧 Ember",
  };
  const Setting setting;
  Runtime runtime(setting.Options);
  // The Chinese sentence breaks between words, as the language's dictionary and own words find them.
  if (state.range() == 0) VorqPlugin::Localization::SetLanguage(VorqPlugin::LanguageEnum::zh);
  const std::string_view text = kTexts[state.range()];
  TextStyle style;
  style.MinSize = 24;
  TextLayout layout;
  layout.Build(text, style, {400, 200});
  for (auto _ : state) {
    layout.Build(text, style, {400, 200});
    benchmark::DoNotOptimize(layout.Size());
  }
  state.SetLabel(std::string(text));
}
BENCHMARK(LayOutText)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
