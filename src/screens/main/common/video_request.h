// A screen's request for a rewarded video. It asks for one at a time, so a double tap is never paid twice.
#pragma once

#include <functional>
#include <memory>

namespace UI {

class VideoRequest {
 public:
  bool IsPending() const { return *pending; }

  // `onWatched` runs even when the screen has gone by then, so it holds values and handles only.
  void Show(std::function<void()> onWatched);

 private:
  std::shared_ptr<bool> pending = std::make_shared<bool>(false);
};

}  // namespace UI
