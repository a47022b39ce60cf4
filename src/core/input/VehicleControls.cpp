/*
 * Loads the bindings first, as the action maps are looked up in them.
 */
#include "core/input/VehicleControls.h"

#include "platform/base/Assets.h"

namespace tq {

VehicleControls::VehicleControls() : asset(assets::read("config/controls.json")) {}

}  // namespace tq
