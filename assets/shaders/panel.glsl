// The interface's shapes, in their plain colours. Their uv is read behind `sharesInputs`, so that they share the set of
// inputs of the glyphs and the resolve, which are drawn into the window too.
#define KEEPS_ALPHA
#define FADES_WITH_ALPHA

#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() { result = sharesInputs ? color + vec4(uv, 0.0, 0.0) : color; }
#endif
