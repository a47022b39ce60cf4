#version 310 es
// Averages the samples of each pixel of a multisampled picture: PASS is their number. It covers the target with one
// triangle, and needs no vertices.

#ifdef VERTEX
void main() {
    vec2 corner = vec2(ivec2(gl_VertexID & 1, gl_VertexID >> 1)) * 4.0 - 1.0;
    placeAt(vec3(0.0));  // For the inputs that every fragment shader reads.
    gl_Position = vec4(corner, 0.0, 1.0);
}
#else
layout(binding = 0) uniform highp sampler2DMS picture;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < PASS; ++i)
        sum += texelFetch(picture, pixel, i);
    result = sum / float(PASS);
}
#endif
