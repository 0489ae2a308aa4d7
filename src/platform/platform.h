// Joins the platform services to the client core below them.
#pragma once

namespace GameClient {

// Lets the core reach adverts, the device's identity and notifications, through the client's modules.
void InstallPlatform();

}  // namespace GameClient
