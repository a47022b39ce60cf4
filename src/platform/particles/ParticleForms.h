#pragma once

#include "platform/particles/ParticleSystem.h"

namespace tq {

/// One unit across, centred on the origin.
const Mesh& meshOf(ParticleForm form);

}  // namespace tq
