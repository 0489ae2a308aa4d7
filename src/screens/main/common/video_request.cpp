#include "screens/main/common/video_request.h"

#include <utility>

#include "client/client.h"
#include "client/player/player_module.h"

namespace UI {

void VideoRequest::Show(std::function<void()> pay, Bound<> then) {
  if (std::exchange(*pending, true)) return;
  // The player module owns the answer, so that the pay comes whatever became of the screen.
  PlayerModule& player = *Client::Ins()->Player;
  player.ShowVideo({player, [pending = pending, pay = std::move(pay), then = std::move(then)](bool watched) {
                      *pending = false;
                      if (!watched) return;
                      if (pay) pay();
                      then();
                    }});
}

}  // namespace UI
