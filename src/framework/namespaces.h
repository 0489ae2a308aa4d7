// The framework's namespaces. Each sees the names of the layers below it, as it sees their headers.
#pragma once

namespace Engine {}

namespace VorqPlugin {
using namespace Engine;
}

namespace VorqUI {
using namespace VorqPlugin;
}
