#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() {
    vec4 base = baseColor();
    result = vec4(base.rgb * base.a, base.a);
}
#endif
