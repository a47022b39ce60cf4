// Stands before every shader, which is in the language of version 3.00 unless its first line names another. Each is
// compiled twice, with VERTEX or FRAGMENT defined; TEXTURED says whether there is a _MainTex, and PASS is the number
// given to `blit`. Uniforms that begin with an underscore come from the material.
//
// A shader defines MOVES_VERTICES if a triangle that lies out of view may yet be seen, FILLS_VIEW if it also paints
// every pixel of its target, KEEPS_ALPHA if, without a texture, it is opaque wherever its vertices are, and
// FADES_WITH_ALPHA if its alpha is that of its vertices times what it works out, and its colour the same whatever their
// alpha: the fringes that smooth edges fade so.
precision highp float;

uniform mat4 viewProjection;
uniform mat4 model;      // Only for objectSpace materials; other vertices arrive in world space.
uniform vec2 texelSize;   // Of _MainTex.
uniform vec2 targetSize;  // In pixels, of what is drawn into.
uniform float time;      // Game seconds.
uniform sampler2D _MainTex;

// Never on. Mesa's software renderer generates the code that sets up a triangle once for each set of inputs that a
// fragment shader reads, afresh in every run and 5 to 9 ms a set. Where it costs next to nothing, a shader reads one
// input more behind this switch, so that it shares the set of another.
uniform bool sharesInputs;

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec3 channel0;
layout(location = 4) in vec3 channel1;
#else
#define varying in
#if READS_TARGET
inout vec4 result;  // Begins as what the target holds.
#else
out vec4 result;
#endif
#endif

varying vec4 color;
varying vec2 uv;

// What the dither of a pixel is made from. It grows evenly across the picture, so that the vertices of a pass that
// fills it flat can work it out.
float ditherPhase(vec2 pixel) {
    return dot(pixel, vec2(0.7548777, 0.5698403));
}

#ifdef VERTEX
void placeAt(vec3 worldPosition) {
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
    color = vertexColor;
    uv = vertexUv;
}
#else
#if TEXTURED && FORMULA
// The opacity of a built-in sprite, the same as its pattern in Sprite.cpp gives, at a point of the square from -1 to 1.
float falloff(float distance) {
    return 1.0 - smoothstep(0.0, 1.0, distance);
}

float formulaAt(vec2 p) {
#if FORMULA == 1
    return falloff(length(p));  // soft
#elif FORMULA == 2
    return falloff(abs(p.y));  // streak
#endif
}
#endif

vec4 baseColor() {
#if TEXTURED && FORMULA
    return color * vec4(1.0, 1.0, 1.0, formulaAt(uv * 2.0 - 1.0));
#elif TEXTURED
    return color * texture(_MainTex, uv);
#else
    return color;
#endif
}

// Less than one step of 8-bit colour, different for neighbouring pixels: it hides the bands in a slow gradient.
float ditherFrom(float phase) {
    return (fract(phase) - 0.5) / 255.0;
}

float dither() {
    return ditherFrom(ditherPhase(gl_FragCoord.xy));
}

// A software renderer blends much faster when the colour arrives multiplied by its alpha. The `min` also keeps Mesa
// from its 8-bit shortcut for rectangles, which multiplies by the wrong channel.
#if BLENDED
void shade();
void main() {
    shade();
    result.rgb *= min(result.a, 1.0);
}
#define main shade
#endif
#endif
