#include "app/wiring.h"

#include "app/modules.h"

namespace App {

void Wire() { WireModules(); }

}  // namespace App
