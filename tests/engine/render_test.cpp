/*
 * Checks drawing at two levels: the batches a DrawList collects, and the pixels an offscreen
 * window captures from it. The fixtures build on each other: RenderTest holds the list and places
 * sprites, PageTest adds a picture file, and TextLayoutTest adds one layout that its helpers
 * rebuild and read. Expected positions follow from the canvas being 1080x1920 units, with 80 units
 * to a world unit. The standard headers come before jpeglib.h because that header uses FILE and
 * size_t without declaring them.
 */
#include <cstdio>
#include <cstring>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "engine/assets/resources.h"
#include "engine/core/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/sdl/window.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Each call makes a new texture, so two swatches of one colour can still be told apart by their
// pointers.
SpritePtr Swatch(Rgba colour) { return Sprite::FromTexture(std::make_shared<Texture>(Bitmap::Filled(80, 80, colour))); }

// The bounding box of one vertex field, the screen position unless Texel is asked for. A batch
// without vertices would give an inside-out box, so callers check that there is one.
Rect Extent(const DrawList::Batch& batch, Vec2 DrawList::Vertex::*field = &DrawList::Vertex::Pixel) {
  Vec2 low(1e9f), high(-1e9f);
  for (const auto& vertex : batch.Vertices) {
    for (const int axis : {0, 1}) {
      low[axis] = std::min(low[axis], (vertex.*field)[axis]);
      high[axis] = std::max(high[axis], (vertex.*field)[axis]);
    }
  }
  return Rect::Between(low, high);
}

class RenderTest : public EngineTest {
 protected:
  RenderTest() { list.Begin({1000, 1000}); }

  // One entry for each batch in drawing order; a texture is listed again when its quads could not
  // be merged.
  std::vector<Texture*> Textures() const {
    std::vector<Texture*> textures;
    for (const auto& batch : list.Batches()) textures.push_back(batch.Texture);
    return textures;
  }

  // Adds a renderer on a new object of its own. Nothing enters the list until DrawScene runs.
  SpriteRenderer& Place(SpritePtr sprite, Layer layer, SortingLayer sortingLayer = SortingLayer::Default,
                        int order = 0) {
    auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
    renderer.Object().SetLayer(layer);
    renderer.Sprite = std::move(sprite);
    renderer.SortingLayer = sortingLayer;
    renderer.SortingOrder = order;
    return renderer;
  }

  DrawList list;
  const SpritePtr red = Swatch(kRed);
  const SpritePtr blue = Swatch(kBlue);
};

// Cells are 100 apart and at most 90 wide, so quads of different cells never overlap and may move
// into an earlier batch of the same texture. Within a cell red, blue and red overlap, which keeps
// three batches of 100 * 4 vertices.
TEST_F(RenderTest, AGridOfCellsCostsNoMoreCallsThanOneCell) {
  for (int i = 0; i < 100; ++i) {
    const Vec2 corner = Vec2(i % 10, i / 10) * 100.0f;
    list.AddStretched(*red, {corner, Vec2(90)}, {});
    list.AddStretched(*blue, {corner, Vec2(60)}, {});
    list.AddStretched(*red, {corner, Vec2(30)}, {});
  }
  EXPECT_THAT(Textures(), ElementsAre(red->Page.get(), blue->Page.get(), red->Page.get()));
  for (const auto& batch : list.Batches()) EXPECT_EQ(batch.Vertices.size(), 400u);
}

TEST_F(RenderTest, ClipsNestAndCutTheTextureWithTheShape) {
  {
    // The clips last as long as these objects, and the inner one narrows the outer: x ends at 140
    // and y starts at 120.
    const DrawList::Clip outer(list, {{0, 0}, {140, 1000}});
    const DrawList::Clip inner(list, {{0, 120}, {1000, 1000}});
    list.AddStretched(*red, {{100, 100}, {80, 80}}, {});
    list.AddStretched(*blue, {{200, 200}, {80, 80}}, {});
  }
  ASSERT_EQ(list.Batches().size(), 1u);
  // The red square covers 100 to 180 both ways, so 40 by 60 of it is left. The blue one lies
  // wholly outside and adds no batch.
  EXPECT_EQ(Extent(list.Batches()[0]), (Rect{{100, 120}, {40, 60}}));
  // Texture rows count from the top while screen y counts up, so cutting 20 off the bottom keeps
  // rows 0 to 60.
  EXPECT_EQ(Extent(list.Batches()[0], &DrawList::Vertex::Texel), (Rect{{0, 0}, {40, 60}}));

  // Past the scope no clip applies, so the square reaches 280 in full and joins the batch already
  // there.
  list.AddStretched(*red, {{200, 200}, {80, 80}}, {});
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(Extent(list.Batches()[0]).Max(), Vec2(280));
}

TEST_F(RenderTest, TheSceneIsDrawnByCameraThenSortingLayerThenOrder) {
  Build(R"(<Object><Camera/><Camera shows="UI"/></Object>)");
  const SpritePtr third = Swatch(kRed), fourth = Swatch(kRed);
  // Placed roughly in reverse of the expected order, so that the order of creation cannot pass the
  // test by luck. The two orders of -5 show that camera and sorting layer both outrank the order
  // number.
  Place(fourth, Layer::UI, SortingLayer::Map, -5);
  Place(third, Layer::Default, SortingLayer::Character, -5);
  Place(blue, Layer::Default, SortingLayer::Default, 2);
  Place(red, Layer::Default, SortingLayer::Default, 1);
  Place(Swatch(kRed), Layer::Default).Object().SetActive(false);
  Place(Swatch(kRed), Layer::Default).Object().Destroy();
  RunFrames();
  DrawScene(list);
  EXPECT_THAT(Textures(), ElementsAre(red->Page.get(), blue->Page.get(), third->Page.get(), fourth->Page.get()));
}

TEST_F(RenderTest, TheWholeCanvasIsInViewOnAnyScreen) {
  Build(R"(<Object pos="0 -2"><Camera/></Object>)");
  // The canvas corner in world units is 540 / 80 = 6.75 across and 960 / 80 = 12 up, less the 2 by
  // which the camera is lowered.
  const Vec3 topRight(6.75f, 10, 0);
  const std::pair<Vec2, Vec2> cases[] = {
      {{540, 960}, {540, 960}}, {{1440, 1920}, {1260, 1920}}, {{1080, 2400}, {1080, 2160}}};
  for (const auto& [screen, pixel] : cases) {
    runtime->SetScreen(screen);
    EXPECT_EQ(Vec2(Camera::Main()->WorldToScreenPoint(topRight)), pixel);
    // Compared exactly, so the way back may not lose anything to rounding here.
    EXPECT_EQ(Camera::Main()->ScreenToWorldPoint({pixel, 0}), topRight);
  }
}

TEST_F(RenderTest, ATrimmedSpriteKeepsItsPlaceAroundThePivot) {
  Resources::Provide("Test/Props.atlas", "Post p.png 2 2 10 30  100 200  10 20 20 60  50 200  0 0 0 0\n");
  list.SetTransform({.origin = {500, 500}});
  // The name is found although its case differs from that of the atlas.
  list.AddSprite(*Resources::Require<Sprite>("test/props/post"), {});
  // Across, 500 - 50 + 10 = 460. The pivot, 200 down, is the lower edge, so the top is at 700; 20
  // down from it and 60 high leaves 620 to 680.
  EXPECT_EQ(Extent(list.Batches()[0]), (Rect{{460, 620}, {20, 60}}));

  EXPECT_EQ(Sprite::Load("Test/Props/Gate"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/Props/Gate")));
  Resources::Provide("Bad.atlas", "\nPost p.png 2 2\n");
  EXPECT_THAT([] { Sprite::Find("Bad/Post"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Bad.atlas:2")));
}

TEST_F(RenderTest, AScreenshotShowsTintsBlendsAndGreyTheRightWayUp) {
  Build("<Object><Camera/></Object>");
  // A world unit is 40 pixels on a 540x960 screen, so heights 2, 0 and -2 land on rows 400, 480
  // and 560, counted from the top.
  const auto at = [&](SpritePtr sprite, float y) -> SpriteRenderer& {
    auto& renderer = Place(std::move(sprite), Layer::Default);
    renderer.Object().SetPosition({0, y, 0});
    return renderer;
  };
  at(red, 2).Color = {0.4f, 1, 1, 1};
  at(red, 0);
  // Must be drawn after the red at the same place; an opaque red on top would hide the sum.
  at(blue, 0).Blend = Blend::Additive;
  at(red, -2).Grey = true;
  DrawScene(list);

  const std::string file = dataDir.Path() / "shot.png";
  Window("Test", options.ScreenSize, Window::Kind::Offscreen).Capture(list).SavePng(file);
  const auto shot = Bitmap::Decode(*ReadFile(file));
  ASSERT_TRUE(shot);
  const auto colourAt = [&](int y) { return std::span(&shot->Pixels[shot->Offset(270, y)], 3); };
  // The tint multiplies: 0.4 * 255 = 102.
  EXPECT_THAT(colourAt(400), ElementsAre(102, 0, 0));
  EXPECT_THAT(colourAt(480), ElementsAre(255, 0, 255));
  // Grey weighs the channels by brightness; red counts 0.299, and 0.299 * 255 is about 76.
  EXPECT_THAT(colourAt(560), ElementsAre(76, 76, 76));
  // An error page received in place of a picture has to come back as null.
  EXPECT_EQ(Texture::FromBytes("<html>not found</html>"), nullptr);
}

// Pictures read from files: a page of four coloured quarters, 64 pixels each, and sprites cut from it.
class PageTest : public RenderTest {
 protected:
  static constexpr Rgba kGreen{0, 255, 0, 255};
  static constexpr Rgba kWhite{255, 255, 255, 255};
  static constexpr int kQuarter = 64;

  PageTest() {
    Bitmap picture = Bitmap::Filled(2 * kQuarter, 2 * kQuarter, kRed);
    const Rgba quarters[] = {kRed, kBlue, kGreen, kWhite};
    for (int y = 0; y < picture.Height; ++y) {
      for (int x = 0; x < picture.Width; ++x) {
        // The index counts quarters row by row: x = 70, y = 10 gives 0 * 2 + 1, blue, and x = 10,
        // y = 70 gives 1 * 2 + 0, green.
        std::memcpy(&picture.Pixels[picture.Offset(x, y)], &quarters[(y / kQuarter) * 2 + x / kQuarter], 4);
      }
    }
    picture.SavePng(file);
    Build("<Object><Camera/></Object>");
  }

  // The quarter in `column` and `row`, drawn 80 units square.
  SpritePtr Quarter(int column, int row) const {
    auto sprite = std::make_shared<Sprite>();
    sprite->Page = page;
    // Column 1, row 0 covers texels 64 to 128 across and 0 to 64 down, the blue quarter.
    sprite->Texels = {Vec2(column, row) * float(kQuarter), Vec2(kQuarter)};
    sprite->Size = Vec2(kCanvasUnitsPerWorldUnit);
    sprite->Drawn = {Vec2(0), sprite->Size};
    sprite->Pivot = sprite->Size / 2.0f;
    return sprite;
  }

  // Starts the list afresh, draws the scene and returns red, green and blue of the pixel in the
  // middle of the screen, where a sprite at the origin lies. The list stays filled afterwards, so
  // a test can inspect or present it.
  std::vector<std::uint8_t> Shoot(Window& window) {
    list.Begin(options.ScreenSize);
    DrawScene(list);
    const Bitmap shot = window.Capture(list);
    return {shot.Pixels.begin() + shot.Offset(270, 480), shot.Pixels.begin() + shot.Offset(270, 480) + 3};
  }

  const std::string file = dataDir.Path() / "page.png";
  // Members are built before the constructor body saves the picture, so at this point the file
  // does not exist yet. This works because the texture reads its file only when its pixels are
  // needed. It must also stay below file, which it uses.
  const std::shared_ptr<Texture> page = std::make_shared<Texture>(file);
};

// Half red, half blue, as a camera or a drawing program would save it.
std::string EncodeJpeg(bool isGrey, bool isProgressive) {
  constexpr int kWidth = 32, kHeight = 16;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager has to be in place before jpeg_create_compress, which may already report
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // With a null buffer and size 0 the library allocates the memory itself and leaves it to the
  // caller to free.
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = kWidth;
  info.image_height = kHeight;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs the input colour space set above, and would overwrite the quality, colour space and
  // progression chosen below.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (isGrey) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
  if (isProgressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(kWidth * 3);
  for (int x = 0; x < kWidth; ++x) {
    const std::array<unsigned char, 3> colour =
        x < kWidth / 2 ? std::array<unsigned char, 3>{230, 30, 30} : std::array<unsigned char, 3>{30, 60, 220};
    std::memcpy(&row[x * 3], colour.data(), 3);
  }
  // All rows are alike, so one buffer is written again until the library has counted 16 lines.
  for (JSAMPROW line = row.data(); info.next_scanline < info.image_height;) jpeg_write_scanlines(&info, &line, 1);
  // Only after this call do bytes and size describe the complete picture.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string jpeg(reinterpret_cast<char*>(bytes), size);
  std::free(bytes);
  return jpeg;
}

TEST_F(RenderTest, AJpegFromTheWebDecodesToItsColours) {
  const struct {
    bool isGrey, isProgressive;
    // The grey values are the weighted sums, for example 0.299 * 230 + 0.587 * 30 + 0.114 * 30,
    // about 90.
    std::array<int, 3> left, right;
  } cases[] = {{false, false, {230, 30, 30}, {30, 60, 220}},
               {false, true, {230, 30, 30}, {30, 60, 220}},
               {true, false, {90, 90, 90}, {69, 69, 69}}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.isGrey ? "grey" : given.isProgressive ? "progressive" : "baseline");
    std::string fault;
    const auto bitmap = Bitmap::Decode(EncodeJpeg(given.isGrey, given.isProgressive), &fault);
    ASSERT_TRUE(bitmap) << fault;
    EXPECT_EQ(std::pair(bitmap->Width, bitmap->Height), std::pair(32, 16));
    // Columns 4 and 28 lie well away from the colour edge at 16. The tolerance of 6 allows for
    // lossy compression.
    for (const auto& [x, expected] : {std::pair(4, given.left), std::pair(28, given.right)}) {
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(bitmap->Pixels[bitmap->Offset(x, 8) + channel], expected[channel], 6) << x << " " << channel;
      }
      // JPEG has no alpha, so the decoder must fill it in as opaque.
      EXPECT_EQ(bitmap->Pixels[bitmap->Offset(x, 8) + 3], 255);
    }
  }
}

TEST_F(PageTest, APageReadAheadOnAnotherThreadHasThePixelsOfOneReadOnTheSpot) {
  Texture ahead(file);
  // A separate Texture of the same file, so that its pixels come from its own reading and not from
  // that of page.
  ahead.Prefetch();
  EXPECT_EQ(ahead.Pixels().Pixels, page->Pixels().Pixels);
  ahead.Grey().Prefetch();
  EXPECT_EQ(ahead.Grey().Pixels().Pixels, page->Grey().Pixels().Pixels);

  Texture missing(dataDir.Path() / "missing.png");
  missing.Prefetch();
  // A file that cannot be read still yields a picture one pixel wide, so callers get something to
  // draw, and the error is logged once.
  EXPECT_EQ(missing.Pixels().Width, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing.png")));
}

TEST_F(PageTest, GreySpritesOfAPageShareACopyOfTheirPartsOnly) {
  Place(Quarter(1, 0), Layer::Default).Grey = true;
  Place(Quarter(0, 1), Layer::Default).Grey = true;
  Window window("Test", options.ScreenSize, Window::Kind::Offscreen);
  // Green counts 0.587 in grey, which gives 149; the blue beneath would give 29.
  EXPECT_THAT(Shoot(window), ElementsAre(149, 149, 149)) << "The green quarter is drawn over the blue.";
  ASSERT_EQ(list.Batches().size(), 1u);
  const Texture* parts = list.Batches()[0].Texture;
  EXPECT_NE(parts, page.get());
  // The shared texture is neither the page nor its full grey version but a third one holding the
  // parts in use. One batch for both sprites shows that they share it.
  EXPECT_NE(parts, &page->Grey());

  list.Begin(options.ScreenSize);
  EXPECT_TRUE(page->HasNoPixels()) << "The page read to copy from is let go once the frame is drawn.";
}

TEST_F(PageTest, APageLongUnusedIsLetGoAndReadAgainWhenNextDrawn) {
  auto& sprite = Place(Quarter(1, 1), Layer::Default);
  Window window("Test", options.ScreenSize, Window::Kind::Offscreen);
  EXPECT_THAT(Shoot(window), ElementsAre(255, 255, 255));
  sprite.SetEnabled(false);
  // Refills the list without the sprite. Otherwise each Present below would draw the page again
  // and it would never count as unused.
  Shoot(window);
  // 1800 frames, half a minute at 60 a second.
  for (int frame = 0; frame < 30 * 60; ++frame) window.Present(list);
  sprite.SetEnabled(true);
  EXPECT_THAT(Shoot(window), ElementsAre(255, 255, 255));
}

class TextLayoutTest : public RenderTest {
 protected:
  static constexpr float kAny = TextLayout::kUnbounded;

  // Leaves the text in layout, where Drawn and AllGlyphs read it, so they describe whichever call
  // came last.
  Vec2 Measure(std::string_view text, float width = kAny) {
    layout.Build(text, style, {width, kAny});
    return layout.Size();
  }

  // The lines as drawn, from left to right, a character for each glyph that starts one.
  std::string Drawn() const {
    std::string text;
    for (std::size_t line = 0; line < layout.LineCount(); ++line) {
      if (line > 0) text += '\n';
      // One character for each glyph, so letters that join into one glyph appear as a single
      // character.
      for (const auto& glyph : layout.LineGlyphs(line)) Utf8::Append(text, glyph.Code);
    }
    return text;
  }

  std::vector<TextLayout::DrawnGlyph> AllGlyphs() const {
    std::vector<TextLayout::DrawnGlyph> glyphs;
    for (std::size_t line = 0; line < layout.LineCount(); ++line) {
      for (const auto& glyph : layout.LineGlyphs(line)) glyphs.push_back(glyph);
    }
    return glyphs;
  }

  TextLayout layout;
  TextStyle style;
};

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
  // A language's own words: the units that stay with their number, the 第 before one, and particles.
  TextLayout::ChooseLanguage({"zh-Hans", U"秒章", U"第", U"的们"});
  const struct {
    // The width of the line is given as a text: whatever room measures is the space that text
    // gets.
    std::string_view text, room, expected;
  } cases[] = {
      {"brave   heroes", "heroes", "brave\nheroes"},
      {"first-clear", "first-cle", "first-\nclear"},
      {"Critical damage", "Critical dam", "Critical\ndamage"},
      // Punctuation stays off the start of a line, and an opening bracket off its end.
      {"勇敢的小，英雄", "勇敢的小", "勇敢的\n小，英雄"},
      {"你好，世界。", "你好，世界", "你好，\n世界。"},
      {"勇敢的小〕英雄", "勇敢的小", "勇敢的\n小〕英雄"},
      {"勇敢（小）英雄们", "勇敢（小", "勇敢\n（小）\n英雄们"},
      {"等级12345", "等级1234", "等级\n12345"},
      // No character is left alone on the last line, and no word is split.
      {"获得钻石", "获得钻", "获得\n钻石"},
      {"攻击力提升，暴击伤害提升", "攻击力提升，暴击伤害提", "攻击力提升，\n暴击伤害提升"},
      // A paragraph's last line holds more than its last word, where the line above can spare some.
      {"brave little heroes", "brave little h", "brave\nlittle heroes"},
      {"Tap to claim your reward.", "Tap to claim your rewar", "Tap to claim\nyour reward."},
      {"勇敢的小英雄", "勇敢的小", "勇敢的\n小英雄"},
      {"勇敢的小英雄们", "勇敢的小英雄", "勇敢的\n小英雄们"},
      {"正在点燃篝火……", "正在点燃篝火…", "正在\n点燃篝火……"},
      // A number stays whole with its sign, its unit, its currency and the "第" of an ordinal.
      {"获得100钻石", "获得100钻", "获得\n100钻石"},
      {"恢复当前生命的30%。", "恢复当前生命的3", "恢复当前\n生命的30%。"},
      {"攻击力提升+30%", "攻击力提升+3", "攻击力\n提升+30%"},
      {"持续时间延长30秒", "持续时间延长30", "持续时间\n延长30秒"},
      {"现在通关第12章", "现在通关第1", "现在\n通关第12章"},
      {"第12章开启", "第12章开", "第12章\n开启"},
      {"Buy for $ 0.99", "Buy for $ 0.", "Buy\nfor $ 0.99"},
      {"Lose -15%", "Lose -1", "Lose\n-15%"},
  };
  for (const auto& [text, room, expected] : cases) {
    // The inner call runs first and only supplies the width; the outer one rebuilds layout with
    // the text under test. With room for "Tap to claim your rewar" the last word cannot stay, and
    // "your" moves down with it.
    Measure(text, Measure(room).x);
    EXPECT_EQ(Drawn(), expected) << text;
    EXPECT_TRUE(layout.Fits()) << text;
  }
}

TEST_F(TextLayoutTest, AWordTooLongForItsLineIsNeverSplitButShrinks) {
  // Splitting these would leave a character alone or cut a word; a smaller size keeps each whole on one line.
  style.MinSize = 20;
  for (const std::string_view text : {"命中率", "钻石", "Challenge", "Level 5", "Unbelievable"}) {
    // A fifth too narrow at full size, so keeping the text on one line is possible only by
    // shrinking it.
    const float room = Measure(text).x * 0.8f;
    layout.Build(text, style, {room, 500});
    EXPECT_EQ(Drawn(), text);
    EXPECT_LT(layout.FontSize(), style.Size) << text;
  }

  // Where no size helps, a word of ours overflows whole and is reported; a typed code may be cut between letters.
  style.MinSize = 0;
  // A MinSize of 0 turns shrinking off, which leaves overflow as the only way to keep the word
  // whole.
  Measure("Unbelievable", Measure("Unbel").x);
  EXPECT_EQ(Drawn(), "Unbelievable");
  EXPECT_FALSE(layout.Fits());
  style.IsOutsideInput = true;
  Measure("ABCDEFGH", Measure("ABCD").x);
  EXPECT_EQ(Drawn(), "ABCD\nEFGH");
}

TEST_F(TextLayoutTest, ATextShrinksOnlyAsFarAsItMustAndMay) {
  const Vec2 full = Measure("Challenge");
  // A box of exactly the measured size must count as fitting.
  layout.Build("Challenge", style, full);
  EXPECT_TRUE(layout.Fits());
  layout.Build("Challenge", style, {full.x * 0.8f, 500});
  EXPECT_FALSE(layout.Fits()) << "The word is too wide.";

  style.MinSize = 24;
  layout.Build("Challenge", style, {full.x * 0.8f, 500});
  EXPECT_TRUE(layout.Fits());
  // Shrinking stops as soon as the word fits, still above the floor of 24.
  EXPECT_EQ(layout.FontSize(), 28);
  layout.Build("Challenge", style, full * 0.5f);
  EXPECT_FALSE(layout.Fits());
  // At half the width even 24 is too large; the size stays at the floor and Fits tells the caller.
  EXPECT_EQ(layout.FontSize(), 24);
}

TEST_F(TextLayoutTest, EveryScriptAPlayerMayTypeIsDrawnWithoutABox) {
  const struct {
    std::string_view script, text;
  } cases[] = {
      {"Arabic", "مرحبا بالأبطال"},
      {"Hebrew", "שָׁלוֹם גיבורים"},
      {"Thai", "สวัสดีครับ ผู้กล้า"},
      {"Devanagari", "नमस्ते क्षत्रिय"},
      {"emoji", "🐉🔥 👍🏽 👨‍👩‍👧 🇫🇷 ❤️ 1️⃣"},
      {"mixed", "Ember 勇者 مرحبا שלום ไทย नमस्ते 🐉"},
  };
  style.IsOutsideInput = true;
  for (const auto& [script, text] : cases) {
    Measure(text);
    for (const auto& glyph : AllGlyphs()) {
      EXPECT_FALSE(glyph.Shape->IsMissing) << script << ": U+" << std::hex << static_cast<unsigned>(glyph.Code);
      // In a font, glyph 0 is the one shown for characters it does not have.
      EXPECT_NE(glyph.Shape->Index, 0u) << script;
    }
    list.Begin({1000, 1000});
    layout.Draw(list, {{0, 0}, {1000, 200}}, {.Fill = {1, 0, 0, 1}});
    std::size_t quads = 0;
    // Four vertices make a quad, and a glyph with a picture takes one quad. Spaces are laid out
    // but add none.
    for (const auto& batch : list.Batches()) quads += batch.Vertices.size() / 4;
    EXPECT_EQ(quads, AllGlyphs().size() - std::ranges::count(AllGlyphs(), U' ', &TextLayout::DrawnGlyph::Code))
        << script << ": every glyph but the spaces has a picture.";
  }
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("No font has"))));
}

TEST_F(TextLayoutTest, ScriptsAreShapedAndRightToLeftTextIsDrawnFromTheRight) {
  style.IsOutsideInput = true;
  // Glyph numbers in the font, not characters: the three letters share one code and differ only in
  // the shape chosen for each.
  const auto indices = [&] {
    std::vector<unsigned> found;
    for (const auto& glyph : AllGlyphs()) found.push_back(glyph.Shape->Index);
    return found;
  };

  // One letter, joined: its final, middle and first forms, drawn from the right.
  Measure("ببب");
  const auto joined = indices();
  ASSERT_EQ(joined.size(), 3u);
  EXPECT_NE(joined[0], joined[1]);
  EXPECT_NE(joined[1], joined[2]);
  EXPECT_NE(joined[0], joined[2]);

  // Numbers and Latin words run left to right inside a right-to-left sentence; a bracket turns round.
  Measure("אבג 12 (דה)");
  // Drawn reads from left to right, so the Hebrew letters come out in reverse of their typing
  // order while 12 keeps its own. An editor that reorders right-to-left text may show these
  // literals differently.
  EXPECT_EQ(Drawn(), "(הד) 12 גבא");
  Measure("Hi שלום!");
  // A sentence that opens with a Latin word runs left to right as a whole, so the mark stays at
  // the right end.
  EXPECT_EQ(Drawn(), "Hi םולש!");
  Measure("שלום\nגיבור");
  EXPECT_EQ(Drawn(), "םולש\nרוביג");

  // Behind the last character typed is its left in a sentence that runs from the right, even after a Latin word.
  const Rect box{{0, 0}, {1000, 100}};
  for (const auto& [text, isRightToLeft] : {std::pair{"שלום abc", true}, {"abc שלום", false}}) {
    const float width = Measure(text).x;
    // The text is centred in the box. At a width of 200 the caret would stand at 400 for a
    // right-to-left sentence and at 600 for the other.
    EXPECT_NEAR(layout.EndCaret(box).min.x, isRightToLeft ? (1000 - width) / 2 : (1000 + width) / 2, 0.01f) << text;
  }

  // क and ष with a virama between them make one conjunct; a family of three is one picture in colour.
  Measure("क्ष");
  EXPECT_EQ(AllGlyphs().size(), 1u);
  Measure("👨‍👩‍👧");
  ASSERT_EQ(AllGlyphs().size(), 1u);
  EXPECT_TRUE(AllGlyphs()[0].Shape->IsColour);
  // Advance is a fraction of the font size, so the measured width is divided by that size before
  // comparing.
  EXPECT_NEAR(AllGlyphs()[0].Shape->Advance, Measure("👨‍👩‍👧").x / style.Size, 0.01f);
}

TEST_F(TextLayoutTest, AnEmojiIsDrawnInItsOwnColoursAtTheTextsSize) {
  style.IsOutsideInput = true;
  Measure("A🐉");
  list.Begin({1000, 1000});
  layout.Draw(list, {{0, 0}, {1000, 200}}, {.Fill = {1, 0, 0, 1}});
  // Letters and emoji share one texture, which lets the whole text go out in one batch: vertices 0
  // to 3 are the letter, 4 to 7 the emoji.
  ASSERT_EQ(list.Batches().size(), 1u);
  const auto& vertices = list.Batches()[0].Vertices;
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_THAT(vertices[0].Rgba, ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(vertices[4].Rgba, ElementsAre(255, 255, 255, 255)) << "Emoji are not tinted.";
  // Copies one quad into a scratch batch so that Extent can measure it alone.
  const auto extentOf = [&](std::size_t first) {
    DrawList::Batch quad;
    quad.Vertices.assign(vertices.begin() + static_cast<std::ptrdiff_t>(first),
                         vertices.begin() + static_cast<std::ptrdiff_t>(first + 4));
    return Extent(quad);
  };
  const Rect letter = extentOf(0);
  const Rect emoji = extentOf(4);
  EXPECT_NEAR(emoji.size.y, style.Size * 1.2f, style.Size * 0.2f);
  EXPECT_GT(emoji.min.x, letter.Center().x) << "The emoji stands after the letter.";
}

TEST_F(TextLayoutTest, AFaceIsOpenedOnlyWhenATextNeedsOneOfItsGlyphs) {
  Font font;  // Of its own, so that no other test has opened a face already.
  const struct {
    std::u32string_view text;
    Font::LanguageFaces chosen;
    std::vector<int> open;  // After this text and those above it.
  } steps[] = {
      {U"Ember, level 5!", {}, {Font::kMainFace}},
      {U"勇者", {}, {Font::kMainFace, Font::kSimplifiedFace}},
      {U"勇者", {Font::kTraditionalFace, true}, {Font::kMainFace, Font::kSimplifiedFace, Font::kTraditionalFace}},
      {U"🐉", {}, {Font::kMainFace, Font::kSimplifiedFace, Font::kTraditionalFace, Font::kEmojiFace}},
      {U"שלום", {}, {Font::kMainFace, Font::kSimplifiedFace, Font::kTraditionalFace, 4, Font::kEmojiFace}},
  };
  // The steps build on each other: an opened face stays open, so each list repeats those before
  // it. Faces are listed by number, which is why the emoji face stays last although Hebrew is
  // asked for after it.
  for (const auto& [text, chosen, open] : steps) {
    Font::Choose(chosen);
    // Asking for a glyph is what opens a face.
    for (const char32_t code : text) EXPECT_FALSE(font.GlyphOf(code).IsMissing);
    std::vector<int> opened;
    for (int face = 0; face < Font::kFaceCount; ++face) {
      if (font.IsOpen(face)) opened.push_back(face);
    }
    EXPECT_EQ(opened, open) << Utf8::Encode(text);
  }
}

TEST_F(TextLayoutTest, ChineseDrawsItsPunctuationCentredFromItsOwnFace) {
  Font& font = Font::Get();
  // The default value stands for a language without a Chinese face; ideographs then come from the
  // simplified one.
  const Font::LanguageFaces latin, simplified{Font::kSimplifiedFace, true}, traditional{Font::kTraditionalFace, true};
  const struct {
    Font::LanguageFaces chosen;
    char32_t code;
    int face;
    bool isCentred;  // In the middle of an ideograph's cell, across and up.
  } cases[] = {
      {latin, U'…', Font::kMainFace, false},
      {latin, U'角', Font::kSimplifiedFace, true},
      {simplified, U'…', Font::kSimplifiedFace, true},
      {simplified, U'”', Font::kSimplifiedFace, false},
      {simplified, U'A', Font::kMainFace, false},
      {traditional, U'角', Font::kTraditionalFace, true},
      {traditional, U'…', Font::kTraditionalFace, true},
      {traditional, U'“', Font::kTraditionalFace, false},
      {traditional, U'·', Font::kTraditionalFace, true},
      {traditional, U'，', Font::kTraditionalFace, true},
      {traditional, U'。', Font::kTraditionalFace, true},
      {traditional, U'！', Font::kTraditionalFace, true},
      {traditional, U'7', Font::kMainFace, false},
  };
  constexpr float kEm = 100;
  constexpr float kCellMiddle = 0.38f * kEm;  // Above the baseline: the middle of an ideograph.
  constexpr float kSlack = 0.1f * kEm;
  for (const auto& [chosen, code, face, isCentred] : cases) {
    Font::Choose(chosen);
    const Glyph& glyph = font.GlyphOf(code);
    const std::string what = Utf8::Encode(std::u32string(1, code)) + " in face " + std::to_string(chosen.Chinese);
    EXPECT_EQ(glyph.Face, face) << what;
    const GlyphImage image = font.Rasterise(glyph, kEm, 0, 0);
    // Top is measured up from the baseline to the upper edge of the image, so half the height is
    // subtracted to reach its middle.
    const float across = image.Left + image.Width / 2.0f, up = image.Top - image.Height / 2.0f;
    const bool isMiddle = std::abs(across - glyph.Advance * kEm / 2) < kSlack && std::abs(up - kCellMiddle) < kSlack;
    // For a glyph one em wide the middle must fall within 40 to 60 across and 28 to 48 up. The
    // advance is checked too, since a narrow Latin glyph can be centred in its own small width.
    EXPECT_EQ(isMiddle && glyph.Advance > 0.9f, isCentred) << what << " at " << across << ", " << up;
  }
  // The choice belongs to the class, not to one Font, and would carry over into later tests.
  Font::Choose({});
}

TEST_F(TextLayoutTest, AMissingGlyphIsABoxAndAlwaysReported) {
  // The missing rune takes exactly the space of the box drawn in its place.
  EXPECT_EQ(Measure("\u16A0"), Measure("□"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("U+16A0")));

  // Typed or downloaded text is the player's, not a fault of ours: a warning, once for each character.
  style.IsOutsideInput = true;
  // Any bytes are safe, also a noncharacter and the letter of a flag alone, which the line breaker cannot take as
  // they are.
  Measure("\u16A0\u16A0 \xff\xc3 \x01\xe4\xb8 \xef\xbf\xbf\xf0\x9f\x87\xab", 0);
  // The third time this rune is met as typed text; the count below must still be one.
  Measure("\u16A0", 0);
  EXPECT_EQ(std::ranges::count_if(
                logLines, [](const std::string& line) { return line.find("U+16A0 of the typed") != line.npos; }),
            1);
  layout.Draw(list, {{500, 500}, {0, 0}}, {});
  // Even a box of no size at all does not make the text vanish.
  EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(TextLayoutTest, AFullGlyphAtlasIsEmptiedWithoutLosingLetters) {
  struct Label : Drawable {
    void Draw(DrawList& target) override { Layout->Draw(target, {}, {}); }
    // Points at the fixture's layout without owning it, and has to be set before the first draw.
    const TextLayout* Layout;
  };
  Build("<Object><Camera/></Object>");
  auto& label = SceneObject::Create("Label").AddComponent<Label>();
  // Text is measured in canvas units, so this scale brings it to the same size in the world.
  label.Object().SetLocalScale(Vec3(1 / kCanvasUnitsPerWorldUnit));
  label.Layout = &layout;
  style.Wrap = false;
  // Letters of each size need images of their own, so sixty sizes of ten large characters keep
  // filling the atlas.
  for (style.Size = 200; style.Size < 260; ++style.Size) {
    Measure("英雄\n勇敢\n金币\n钻石\n等级");
    DrawScene(list);
    // Ten characters of four vertices each. Fewer would mean that emptying the atlas in the middle
    // of a text had dropped some.
    ASSERT_EQ(list.Batches()[0].Vertices.size(), 40u) << style.Size;
  }
}

}  // namespace
}  // namespace Engine
