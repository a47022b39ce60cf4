#define KEEPS_ALPHA

#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() { result = baseColor(); }
#endif
