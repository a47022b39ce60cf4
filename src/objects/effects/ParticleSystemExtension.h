#pragma once

namespace tq {

class ParticleSystem;

namespace ParticleSystemExtension {

void EnableEmission(ParticleSystem& particleSystem, bool enabled);

/// Particles per second.
float GetEmissionRate(const ParticleSystem& particleSystem);
void SetEmissionRate(ParticleSystem& particleSystem, float emissionRate);

float GetShapeRadius(const ParticleSystem& particleSystem);
void SetShapeRadius(ParticleSystem& particleSystem, float radius);
void SetShapeWidth(ParticleSystem& particleSystem, float width);

}  // namespace ParticleSystemExtension
}  // namespace tq
