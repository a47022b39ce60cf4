#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace tq {

class ParticleSystem;

namespace ParticleSystemExtension {

void EnableEmission(ParticleSystem& particleSystem, bool enabled);

/// Starts those that are stopped, or stops them all. Empty references are skipped.
void setAllPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool playing);

/// Particles per second.
float GetEmissionRate(const ParticleSystem& particleSystem);
void SetEmissionRate(ParticleSystem& particleSystem, float emissionRate);

float GetShapeRadius(const ParticleSystem& particleSystem);
void SetShapeRadius(ParticleSystem& particleSystem, float radius);
void SetShapeWidth(ParticleSystem& particleSystem, float width);

}  // namespace ParticleSystemExtension
}  // namespace tq
