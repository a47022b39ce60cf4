#define KEEPS_ALPHA
#define FADES_WITH_ALPHA

#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() {
    vec4 base = baseColor();
    result = vec4(vec3(dot(base.rgb, vec3(0.3, 0.59, 0.11))), base.a);
}
#endif
