uniform float _ColorAnimationIntensity;
uniform float _Pulses;  // Along the whole line.
uniform float _Speed;   // Pulses a second, towards the line's start.

#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() {
    float pulse = 1.0 - fract(uv.x * _Pulses + time * _Speed);
    pulse = pulse * pulse * (1.0 - smoothstep(0.92, 1.0, pulse));
    float across = 1.0 - abs(uv.y * 2.0 - 1.0);
    float ends = min(1.0, 12.0 * min(uv.x, 1.0 - uv.x));
    vec4 base = baseColor();
    float strength = min(1.0, across * 1.6) * (0.35 + 0.65 * pulse) * ends * _ColorAnimationIntensity;
    result = vec4(mix(base.rgb, vec3(1.0), 0.6 * pulse * across), base.a * strength);
}
#endif
