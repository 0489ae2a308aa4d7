// The one place that joins the layers: it registers the modules and installs what lower layers call upwards.
#pragma once

namespace App {

// Once a run, before the start scene is loaded.
void Wire();
// The part of that which lets the modes fight.
void WireBattles();

}  // namespace App
