#define FADES_WITH_ALPHA

uniform float _Level;
uniform float _CellSize;
uniform vec4 _EdgeColor;

varying vec2 lattice;

#ifdef VERTEX
void main() {
    placeAt(position);
    lattice = vec2(position.x - position.y * 0.577, position.y * 1.155) / _CellSize;
}
#else
const float glowingSpan = 0.15;

// A fixed number in 0..1 for each triangle of the lattice.
float lifeOfCell() {
    vec2 within = fract(lattice);
    vec2 cell = floor(lattice) + 0.37 * step(1.0, within.x + within.y);
    return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 437.585);
}

void main() {
    float left = lifeOfCell() + glowingSpan - _Level * (1.0 + glowingSpan);
    vec4 base = baseColor();
    result = vec4(mix(_EdgeColor.rgb, base.rgb, clamp(left / glowingSpan, 0.0, 1.0)), left > 0.0 ? base.a : 0.0);
}
#endif
