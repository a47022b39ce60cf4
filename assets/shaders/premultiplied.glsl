// Shows a picture whose colours are multiplied by their alpha, as that of blended triangles painted into a cleared
// texture is. The colour is divided here because blending multiplies it again.
#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() {
    vec4 picture = texture(_MainTex, uv);
    result = color * vec4(picture.rgb / max(picture.a, 1.0 / 255.0), picture.a);
}
#endif
