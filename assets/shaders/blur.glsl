// Pass 0 shrinks the picture. Passes 1 and 3 blur it upright, and 2 and 4 sideways; 3 and 4 read fewer texels.
// The sideways ones lay a shade over it that blends from its top to its bottom.
uniform vec4 _Parameter;  // x: the distance between reads, in texels; z: that of the shrinking reads.
uniform vec4 _ShadeTop;
uniform vec4 _ShadeBottom;

#ifdef VERTEX
void main() { placeAt(position); }
#else
vec4 bothSides(vec2 away) {
    return texture(_MainTex, uv + away) + texture(_MainTex, uv - away);
}

void main() {
#if PASS == 0
    vec2 reach = texelSize * _Parameter.z;
    result = 0.25 * (bothSides(reach) + bothSides(reach * vec2(1.0, -1.0)));
#else
    vec2 stride = texelSize * _Parameter.x * (PASS % 2 == 1 ? vec2(0.0, 1.0) : vec2(1.0, 0.0));
#if PASS <= 2
    result = 0.27 * texture(_MainTex, uv) + 0.216 * bothSides(stride) + 0.111 * bothSides(2.0 * stride) +
             0.038 * bothSides(3.0 * stride);
#else
    result = 0.4 * texture(_MainTex, uv) + 0.3 * bothSides(1.6 * stride);
#endif
#if PASS % 2 == 0
    vec4 shade = mix(_ShadeBottom, _ShadeTop, uv.y);
    result.rgb = mix(result.rgb, shade.rgb, shade.a);
#endif
#endif
}
#endif
