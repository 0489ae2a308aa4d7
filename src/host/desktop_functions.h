// What each of the host's numbered functions does on a desktop.
#pragma once

namespace Host {

class DesktopHost;

void ServeDesktopFunctions(DesktopHost& host);

}  // namespace Host
