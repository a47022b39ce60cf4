// Fills the view, however its quad lies: _Color up to the horizon, and from there up to _Color2.
#include "sky-color"

uniform vec4 _Color;
uniform vec4 _Color2;

#define MOVES_VERTICES

#ifdef VERTEX
void main() {
    placeAt(position);
    gl_Position = vec4(vertexUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
void main() {
    result = vec4(skyColor(_Color.rgb, _Color2.rgb, max(uv.y - horizon, 0.0) / (1.0 - horizon)) + dither(), 1.0);
}
#endif
