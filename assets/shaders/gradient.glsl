#define FADES_WITH_ALPHA

uniform vec4 _Color;
uniform vec4 _Color2;

#ifdef VERTEX
void main() {
    placeAt(position);
    color *= mix(_Color, _Color2, vertexUv.y);
}
#else
void main() { result = baseColor() + vec4(vec3(dither()), 0.0); }
#endif
