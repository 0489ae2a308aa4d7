/*
 * Registers the scroller as a component type under its name.
 */
#include "framework/util/simple_scroller.h"

#include "engine/assets/component_type.h"

namespace VorqUI {

const ComponentType<SimpleScroller> kSimpleScroller("SimpleScroller");

}  // namespace VorqUI
