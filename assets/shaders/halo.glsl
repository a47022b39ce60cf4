// A glow that fades out just inside a round Shape. Over large areas it is cheaper than a sprite.
// Where the glow's outer part adds too little to be seen, its shape is shrunk to a share _Reach of its size.
uniform float _Reach;

#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() {
    vec2 fromMiddle = (uv - 0.5) * (2.08 * _Reach);
    float squared = dot(fromMiddle, fromMiddle);
    float inside = max(1.0 - squared, 0.0);
    result = vec4(color.rgb, color.a * inside * inside / (1.0 + 8.0 * squared));
}
#endif
