// Fills the view, however its quad lies: _Color up to the horizon, and from there up to _Color2.
#include "sky-color"

uniform vec4 _Color;
uniform vec4 _Color2;

#define MOVES_VERTICES
#define FILLS_VIEW

// The sky's colour at a height h above the horizon is low + h * (rise + h * bow): worked out for each pixel from the
// colours, that arithmetic took a tenth of a heavy frame. The same for the whole sky, they are not interpolated.
flat varying vec3 low;
flat varying vec3 rise;
flat varying vec3 bow;

#ifdef VERTEX
void main() {
    placeAt(position);
    gl_Position = vec4(vertexUv * 2.0 - 1.0, 0.0, 1.0);
    // skyColor, multiplied out.
    vec3 bend = skyBend(_Color.rgb);
    low = _Color.rgb;
    rise = (_Color2.rgb - _Color.rgb) * (1.0 + bend);
    bow = (_Color.rgb - _Color2.rgb) * bend;
    // The dither's phase grows evenly across the picture, and so does the height.
    uv = vec2(ditherPhase(vertexUv * targetSize), (vertexUv.y - horizon) / (1.0 - horizon));
}
#else
void main() {
    float height = max(uv.y, 0.0);
    result = vec4(low + height * (rise + height * bow) + ditherFrom(uv.x), 1.0);
}
#endif
