// The window and the graphics device that draws into it.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class DrawList;
class Texture;
struct Bitmap;

// A window of its own that waits for the player's OK; with no display it shows nothing.
void ShowErrorWindow(const std::string& title, const std::string& text);

class Window {
 public:
  enum class Kind {
    Offscreen,  // Draws just the same, but needs no display.
    Exact,
    Fitted,  // Enlarged on a dense display, and reduced on one that is too low for it.
  };

  // Throws when there is no display.
  Window(const std::string& title, glm::ivec2 size, Kind kind);

  void SetIcon(const std::string& file);

  // Larger than the window's own size on a display that scales its windows.
  glm::ivec2 PixelSize() const;
  SDL_Window* Native() const;

  void Present(const DrawList& list);
  Bitmap Capture(const DrawList& list);

 private:
  struct Device;
  struct DeviceTexture;

  void Draw(const DrawList& list);
  bool NeedsUpload(Texture& texture) const;
  const DeviceTexture& Upload(Texture& texture);
  void LetGoOfUnused();

  // Shared with the uploaded textures, which may outlive the window.
  std::shared_ptr<Device> device;
  std::vector<glm::vec4> converted;  // One batch's positions and texture coordinates, as SDL measures them.
  std::vector<Texture*> toUpload;    // The textures of a frame that are not on the device yet, in order.
};

}  // namespace Engine
