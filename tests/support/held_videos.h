// Videos that end when the test says so, and leave the screens free meanwhile.
#pragma once

#include <string>
#include <vector>

#include "client/client_ports.h"

namespace GameClient {

struct HeldVideos : ClientAdverts {
  bool IsVideoReady(const std::string&) override { return true; }
  void ShowVideo(const std::string&, const Callbacks& callbacks) override { Playing.push_back(callbacks); }

  std::vector<Callbacks> Playing;
};

}  // namespace GameClient
