#define KEEPS_ALPHA
#define FADES_WITH_ALPHA

#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() { result = baseColor(); }
#endif
