// For a unit sphere whose corners are not shared. The channels hold the other two corners of each triangle.
uniform float _Radius;
uniform float _NoiseAmplitude;           // Of the lumps.
uniform float _NoiseAmplitudeForRadius;  // Of the throbbing of the whole ball.
uniform vec4 _CoreColor;
uniform vec4 _CrustColor;

#define MOVES_VERTICES

#ifdef VERTEX
// -1..1, churning with time.
float lump(vec3 p) {
    vec3 waves = sin(p * 4.3 + 2.1 * sin(p.yzx * 3.7 + time * 5.0) + time * vec3(3.0, -4.0, 3.5));
    return (waves.x + waves.y + waves.z) / 3.0;
}

vec3 swollen(vec3 p) {
    return p * max(_Radius + _NoiseAmplitudeForRadius * sin(time * 17.0) + _NoiseAmplitude * lump(p), 0.0);
}

void main() {
    vec3 corner = swollen(position);
    placeAt((model * vec4(corner, 1.0)).xyz);

    // All three corners reach the same colour, which keeps each facet flat.
    vec3 normal = mat3(model) * cross(swollen(channel0) - corner, swollen(channel1) - corner);
    float facing = abs(normal.z) / max(length(normal), 1e-6);
    float height = (lump(position) + lump(channel0) + lump(channel1)) / 3.0;
    color *= mix(_CrustColor, _CoreColor, clamp(facing * facing * 0.9 - height * 1.2, 0.0, 1.0));
}
#else
void main() { result = color; }
#endif
