/*
 * Registers the tips' UI root as a component type.
 */
#include "client/tips/mod_tip.h"

#include "engine/assets/component_type.h"

namespace UI {

const ComponentType<ModTip> kModTip("ModTip");

}  // namespace UI
