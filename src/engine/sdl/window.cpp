/*
 * Opens the window and draws a DrawList into it through SDL's renderer, with a device copy of each
 * texture. Present and Capture both go through Draw, which finds the textures that need a new
 * copy, has them read a few ahead, uploads each at its first batch and ends by letting go of file
 * pages long undrawn. A Texture owns its copy, and each copy shares ownership of the Device, so
 * the renderer lives on for textures that outlast the Window.
 */
#include "engine/sdl/window.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/sdl/owned.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{180, 320};
// A page read from a file is let go when this many frames have been drawn without it, and read again when next drawn.
// Counting frames rather than seconds keeps every page of the main board through a pause or a minimised window.
constexpr std::uint64_t kFramesToKeepUnused = 20 * 60;
// Includes the page being uploaded, so two more are read behind it.
constexpr std::size_t kPagesReadAhead = 3;

// Must directly follow the SDL call that failed, before another one can change the error text.
[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

class VideoSystem {
 public:
  explicit VideoSystem(bool isOffscreen) {
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides the desktop ones.
    const char* desktop = std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
    // SDL picks its driver in SDL_InitSubSystem, so the hints come first. Override priority lets
    // offscreen win over the environment, while normal priority yields to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : desktop,
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

glm::ivec2 FitToDisplay(glm::ivec2 size) {
  constexpr float kPlainDpi = 96;
  constexpr float kShareOfHeight = 0.92f;  // Leaves room for the title bar.
  float scale = 1;
  // X11 measures windows in pixels however small those are.
  if (float dpi = 0;
      SDL_GetCurrentVideoDriver() == std::string_view("x11") && !SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi)) {
    // Goes in steps of a half: 144 dpi gives floor(3) / 2 = 1.5, and 120 dpi gives floor(2.5) / 2
    // = 1.
    scale = std::max(1.0f, std::floor(2 * dpi / kPlainDpi) / 2);
  }
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // May shrink the window below the size asked for: with 1000 usable rows, a height of 1840 is
    // scaled by 920 / 1840 = 0.5.
    scale = std::min(scale, kShareOfHeight * usable.h / size.y);
  }
  return glm::vec2(size) * scale;
}

// Looks up an OpenGL function at run time. The cast is unchecked, so Function must be its exact
// signature, and the renderer's context must be current.
template <class Function>
Function* Gl(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool IsSoftwareGl() {
  const auto* name = reinterpret_cast<const char*>(Gl<const GLubyte*(GLenum)>("glGetString")(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

// Adds a copy at half the size, without which a much reduced picture looks ragged. SDL has no call for this, so it is
// done where the device is OpenGL; but not in software, where it would make and keep every page twice over.
void AddMipmaps(SDL_Renderer* renderer, SDL_Texture* texture) {
  constexpr int kLevels = 1;  // More would reach past the gutters between sprites.
  // Delays the switch to the smaller copy. At exactly half size the level is 1 - 0.65 = 0.35,
  // nearer 0, so the full picture is still used; at a third it is about 1.58 - 0.65 = 0.93, and
  // the copy is used.
  constexpr float kSharpening = -0.65f;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view("opengl")) return;
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  if (SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") && !IsSoftwareGl()) {
    // The level limit has to be set before glGenerateMipmap, which makes levels up to that limit.
    const auto set = Gl<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpening);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    Gl<void(GLenum)>("glGenerateMipmap")(GL_TEXTURE_2D);
  }
  SDL_GL_UnbindTexture(texture);
}

}  // namespace

// Members are destroyed in reverse order: the renderer, then the window, then the video system
// that both need.
struct Window::Device {
  explicit Device(bool isOffscreen) : Video(isOffscreen) {}

  VideoSystem Video;
  Owned<SDL_Window, SDL_DestroyWindow> Window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> Renderer;
  std::uint64_t Frame = 0;                       // Counts the frames drawn.
  std::unordered_set<DeviceTexture*> FromFiles;  // The copies that can be let go, as their files can be read again.
};

// Copies made from files are listed in FromFiles by address for as long as they live, so a copy
// cannot itself be copied. Native is declared after Owner so that the texture is destroyed before
// the renderer can be.
struct Window::DeviceTexture : Texture::Upload {
  DeviceTexture(std::shared_ptr<Device> owner, bool isFromFile) : Owner(std::move(owner)) {
    if (isFromFile) Owner->FromFiles.insert(this);
  }
  ~DeviceTexture() override { Owner->FromFiles.erase(this); }
  DeviceTexture(const DeviceTexture&) = delete;
  DeviceTexture& operator=(const DeviceTexture&) = delete;

  std::shared_ptr<Device> Owner;
  Owned<SDL_Texture, SDL_DestroyTexture> Native;
  glm::vec2 Size{};
  std::uint64_t LastDrawn = 0;
  // Kept apart from an empty Native, which may also mean that the device refused the texture; such
  // a one is not tried again every frame.
  bool IsLetGo = false;
};

Window::Window(const std::string& title, glm::ivec2 size, Kind kind)
    : device(std::make_shared<Device>(kind == Kind::Offscreen)) {
  if (kind == Kind::Fitted) size = FitToDisplay(size);
  // Stays hidden until the renderer and the smallest size are in place, and for good when
  // offscreen.
  device->Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!device->Window) Fail("cannot open a window");
  device->Renderer.reset(SDL_CreateRenderer(Native(), -1, kind == Kind::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!device->Renderer) Fail("cannot draw in the window");
  if (kind == Kind::Offscreen) return;
  SDL_SetWindowMinimumSize(Native(), kSmallestWindow.x, kSmallestWindow.y);
  SDL_ShowWindow(Native());
}

void Window::SetIcon(const std::string& file) {
  // SDL makes its own copy of the picture, so this one can be freed here. A file that cannot be
  // read leaves the icon as it was.
  const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(file.c_str()));
  if (icon) SDL_SetWindowIcon(Native(), icon.get());
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size{};
  SDL_GetRendererOutputSize(device->Renderer.get(), &size.x, &size.y);
  return size;
}

SDL_Window* Window::Native() const { return device->Window.get(); }

bool Window::NeedsUpload(Texture& texture) const {
  const auto* copy = static_cast<const DeviceTexture*>(texture.Uploaded.get());
  if (!copy || copy->Owner != device || copy->IsLetGo) return true;
  // A picture made in memory may have grown.
  return !texture.IsFromFile() && glm::vec2(texture.Pixels().Width, texture.Pixels().Height) != copy->Size;
}

const Window::DeviceTexture& Window::Upload(Texture& texture) {
  Texture::Rows rows = texture.TakeEditedRows();
  auto* copy = static_cast<DeviceTexture*>(texture.Uploaded.get());
  if (NeedsUpload(texture)) {
    const Bitmap& bitmap = texture.Pixels();
    auto fresh = std::make_unique<DeviceTexture>(device, texture.IsFromFile());
    fresh->Size = {bitmap.Width, bitmap.Height};
    fresh->Native.reset(SDL_CreateTexture(device->Renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          bitmap.Width, bitmap.Height));
    SDL_SetTextureScaleMode(fresh->Native.get(), SDL_ScaleModeLinear);
    copy = fresh.get();
    texture.Uploaded = std::move(fresh);
    rows = {0, bitmap.Height};
  }
  if (rows.First < rows.End && copy->Native) {
    const Bitmap& bitmap = texture.Pixels();
    // End is exclusive: rows 10 to 14 give an area that starts at 10 and is 4 high, with the
    // pixels taken from the start of row 10.
    const SDL_Rect area{0, rows.First, bitmap.Width, rows.End - rows.First};
    SDL_UpdateTexture(copy->Native.get(), &area, &bitmap.Pixels[bitmap.Offset(0, rows.First)],
                      bitmap.Width * Bitmap::kChannels);
    // The half-size copy is built from what the texture holds now, so it has to be made again
    // after each update.
    if (texture.IsFromFile()) AddMipmaps(device->Renderer.get(), copy->Native.get());
    texture.ReleasePixels();
  }
  copy->LastDrawn = device->Frame;
  return *copy;
}

void Window::LetGoOfUnused() {
  for (DeviceTexture* copy : device->FromFiles) {
    // A page last drawn in frame 100 goes at the end of frame 1300. Its entry stays in the set,
    // and IsLetGo makes NeedsUpload ask for a fresh copy.
    if (copy->IsLetGo || device->Frame - copy->LastDrawn < kFramesToKeepUnused) continue;
    copy->Native.reset();
    copy->IsLetGo = true;
  }
}

void Window::Draw(const DrawList& list) {
  SDL_Renderer* renderer = device->Renderer.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  const float height = PixelSize().y;
  list.FinishPictures();
  ++device->Frame;
  toUpload.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.Indices.empty() || !batch.Texture || !NeedsUpload(*batch.Texture)) continue;
    // Each texture goes in once, in order of first use, which is the order in which the loop below
    // meets them; both loops must skip the same empty batches.
    if (std::find(toUpload.begin(), toUpload.end(), batch.Texture) == toUpload.end()) toUpload.push_back(batch.Texture);
  }
  std::size_t uploaded = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.Indices.empty()) continue;
    if (uploaded < toUpload.size() && batch.Texture == toUpload[uploaded]) {
      // Only a few pages are read ahead of the one being uploaded, as each holds its pixels until its turn.
      const std::size_t end = std::min(toUpload.size(), uploaded + kPagesReadAhead);
      // With five pages waiting, the first upload asks for pages 0 to 2 and the second for 1 to 3.
      for (std::size_t i = uploaded; i < end; ++i) toUpload[i]->Prefetch();
      ++uploaded;
    }
    const SDL_BlendMode blend = batch.Blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    glm::vec2 textureSize(1);
    if (batch.Texture) {
      const DeviceTexture& copy = Upload(*batch.Texture);
      if (!copy.Native) continue;  // Larger than the device can hold.
      texture = copy.Native.get();
      textureSize = copy.Size;
      // SDL takes the blend mode from the texture if there is one, and otherwise from the
      // renderer.
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    converted.clear();
    for (const DrawList::Vertex& vertex : batch.Vertices) {
      // SDL counts y from the top and the list from the bottom: at a height of 800, y 100 becomes
      // 700. Texture coordinates become shares of the texture's size.
      converted.emplace_back(vertex.Pixel.x, height - vertex.Pixel.y, vertex.Texel / textureSize);
    }
    // Positions and texture coordinates are read from the same array, x and y first, then z and w.
    // A batch with indices must have vertices too, as element 0 of both arrays is used.
    SDL_RenderGeometryRaw(renderer, texture, &converted[0].x, sizeof(glm::vec4),
                          reinterpret_cast<const SDL_Color*>(&batch.Vertices[0].Rgba), sizeof(DrawList::Vertex),
                          &converted[0].z, sizeof(glm::vec4), static_cast<int>(converted.size()), batch.Indices.data(),
                          static_cast<int>(batch.Indices.size()), sizeof(int));
  }
  LetGoOfUnused();
}

void Window::Present(const DrawList& list) {
  Draw(list);
  SDL_RenderPresent(device->Renderer.get());
}

Bitmap Window::Capture(const DrawList& list) {
  Draw(list);
  const glm::ivec2 size = PixelSize();
  Bitmap picture = Bitmap::Filled(size.x, size.y, {});
  // Read without presenting first, since the back buffer's contents are undefined after that. The
  // null area means the whole output, so the picture must have exactly its size.
  if (SDL_RenderReadPixels(device->Renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(),
                           size.x * Bitmap::kChannels) != 0) {
    Fail("cannot read the window's pixels");
  }
  return picture;
}

}  // namespace Engine

namespace Engine {

// Takes no parent window, so it can be used even when opening one has failed.
void ShowErrorWindow(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace Engine
