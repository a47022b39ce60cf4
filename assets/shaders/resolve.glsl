#version 310 es
// Averages the samples of each pixel of a multisampled picture: PASS is their number. It covers the target with one
// triangle, and needs no vertices. The pixel arrives as uv, and colour is read too, so that it shares the set of inputs
// of what the interface draws.

layout(binding = 0) uniform highp sampler2DMS picture;

#ifdef VERTEX
void main() {
    vec2 corner = vec2(ivec2(gl_VertexID & 1, gl_VertexID >> 1)) * 4.0 - 1.0;
    placeAt(vec3(0.0));
    gl_Position = vec4(corner, 0.0, 1.0);
    uv = (corner * 0.5 + 0.5) * vec2(textureSize(picture));
}
#else
void main() {
    ivec2 pixel = ivec2(uv);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < PASS; ++i)
        sum += texelFetch(picture, pixel, i);
    result = sharesInputs ? color : sum / float(PASS);
}
#endif
