uniform float _HorizontalTranslation;
uniform float _VerticalTranslation;

#define MOVES_VERTICES

#ifdef VERTEX
void main() { placeAt(position + vec3(_HorizontalTranslation, _VerticalTranslation, 0.0)); }
#else
void main() { result = baseColor(); }
#endif
