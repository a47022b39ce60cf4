// The smooth shape within which the texture is more than half opaque.
#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() {
    float cover = texture(_MainTex, uv).a;
    result = vec4(color.rgb, color.a * clamp((cover - 0.5) / max(fwidth(cover), 0.01) + 0.5, 0.0, 1.0));
}
#endif
