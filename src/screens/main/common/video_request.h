// A screen's request for a rewarded video. It asks for one at a time, so a double tap is never paid twice.
#pragma once

#include <functional>
#include <memory>

#include "client/namespaces.h"
#include "engine/core/handle.h"

namespace UI {

class VideoRequest {
 public:
  bool IsPending() const { return *pending; }

  // Once the video has been watched, `pay` runs whatever has become of the screen by then, so it holds values only;
  // `then` runs after it, only while its owner is open.
  void Show(std::function<void()> pay, Bound<> then = {});

 private:
  std::shared_ptr<bool> pending = std::make_shared<bool>(false);
};

}  // namespace UI
