#define FADES_WITH_ALPHA

uniform vec4 _Color;
uniform vec4 _Color2;

#ifdef VERTEX
void main() {
    placeAt(position);
    color *= mix(_Color, _Color2, vertexUv.y);
#if !TEXTURED
    // The dither's phase grows evenly across the picture, so the pixels need not work it out: where they did, they
    // took a third longer. Its second place is read behind `sharesInputs`, and carries what the vertex had, for the
    // driver drops an input that is the same everywhere: so a gradient shares the set of inputs of a textured draw.
    uv = vec2(ditherPhase((gl_Position.xy / gl_Position.w * 0.5 + 0.5) * targetSize), vertexUv.y);
#endif
}
#else
#if TEXTURED
void main() { result = baseColor() + vec4(vec3(dither()), 0.0); }
#else
void main() { result = color + vec4(vec3(ditherFrom(uv.x)), sharesInputs ? uv.y : 0.0); }
#endif
#endif
