#include "screens/main/common/video_request.h"

#include <utility>

#include "client/client.h"
#include "client/player/player_module.h"

namespace UI {

void VideoRequest::Show(std::function<void()> onWatched) {
  if (std::exchange(*pending, true)) return;
  Client::Ins()->Player->ShowVideo([pending = pending, onWatched = std::move(onWatched)](bool watched) {
    *pending = false;
    if (watched) onWatched();
  });
}

}  // namespace UI
