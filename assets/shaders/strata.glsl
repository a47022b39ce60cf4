// Wavy bands of _VeinTint through the rock. Each facet takes one tone, from the place of its last corner.
uniform vec4 _VeinTint;

flat varying vec4 facet;

#ifdef VERTEX
void main() {
    placeAt(position);
    float height = position.y + 7.0 * sin(position.x * 0.045) + 0.12 * position.x;
    float band = 0.5 + 0.35 * sin(height * 0.23) + 0.25 * sin(height * 0.083 + 1.0);
    facet = color * mix(vec4(1.0), _VeinTint, smoothstep(0.25, 0.95, band));
}
#else
void main() { result = facet; }
#endif
