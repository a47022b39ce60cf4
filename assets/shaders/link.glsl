// A rounded shape along x, filled or stroked, with its edge softened over one pixel. uv.x is how far the point lies
// beyond the straight middle of the shape, where its corners begin, and uv.y its place across from its centre line,
// both in the shape's widths. See ChainLink.
uniform vec4 _Form;  // Half the height, the corner's radius, and half the stroke (0: filled), in widths.

#ifdef VERTEX
void main() { placeAt(position); }
#else
void main() {
    vec2 q = vec2(uv.x, abs(uv.y) - _Form.x + _Form.y);
    float outline = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - _Form.y;
    float beyond = _Form.z > 0.0 ? abs(outline) - _Form.z : outline;
    float pixel = max(length(vec2(dFdx(uv.y), dFdy(uv.y))), 1e-4);
    result = color * vec4(1.0, 1.0, 1.0, clamp(0.5 - beyond / pixel, 0.0, 1.0));
}
#endif
