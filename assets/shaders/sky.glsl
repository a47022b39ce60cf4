// Fills the view, however its quad lies: _Color up to the horizon, and from there up to _Color2.
uniform vec4 _Color;
uniform vec4 _Color2;

#ifdef VERTEX
void main() {
    placeAt(position);
    gl_Position = vec4(vertexUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
const float horizon = 0.36;

void main() {
    float height = max(uv.y - horizon, 0.0) / (1.0 - horizon);
    // A straight blend from a warm horizon to a blue top would pass through grey. Holding on to the red bends it
    // through rose; under a cool sky the same rule bends it through cyan.
    vec3 bend = vec3(0.45) - (_Color.r - _Color.b) * vec3(0.9, 0.1, -0.5);
    result = vec4(mix(_Color.rgb, _Color2.rgb, height + bend * height * (1.0 - height)) + dither(), 1.0);
}
#endif
