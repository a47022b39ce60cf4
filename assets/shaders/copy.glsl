#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() { result = texture(_MainTex, uv); }
#endif
