// Rows of blocks painted across a solid's bare shape, so that a wall of many blocks is a few triangles. A vertex's uv
// is its place in the wall, in units from the lower left corner of its bounds; uv.x below 0 marks the other layers of
// the solid, which keep their vertex colours. The vertex colour is white, tinted as the material says.
#define KEEPS_ALPHA
#define FADES_WITH_ALPHA

uniform vec4 _Base;      // The solid's own colour.
uniform vec4 _Sunlit;    // What light turns it towards.
uniform vec4 _Shadowed;  // What shadow turns it towards.
uniform vec4 _Cell;      // Its width and height, the joint, and the share of a block by which every second row moves.
uniform vec4 _Bounds;    // The wall's width and height, how strongly the tones differ, and 1 for columns.
uniform float _Seed;

#ifdef VERTEX
void main() { placeAt(position); }
#else
// A fragment shader's integers are otherwise of medium precision, too few bits for the hash of `random`: Mesa's software
// renderer gave every block the same tone.
precision highp int;

vec3 lit(vec3 base, float light) {
    vec3 extreme = light > 0.0 ? base * 0.9 + _Sunlit.rgb * 0.5 : _Shadowed.rgb;
    return mix(base, extreme, clamp(abs(light), 0.0, 1.0));
}

float random(vec2 block) {
    uvec2 q = uvec2(ivec2(block) + 32768) * uvec2(1597334673u, 3812015801u) ^ uvec2(uint(_Seed) * 747796405u);
    uint n = (q.x ^ q.y) * 1597334673u;
    n ^= n >> 16;
    return float(n & 0xFFFFu) / 32767.5 - 1.0;
}

// How much of this pixel lies further than `edge` inside a stretch that starts at 0.
float inside(float place, float edge, float pixel) {
    return clamp((place - edge) / pixel + 0.5, 0.0, 1.0);
}

void main() {
    if (uv.x < 0.0) {
        result = color;
        return;
    }
    bool columns = _Bounds.w > 0.5;
    vec2 cell = _Cell.xy;
    float joint = _Cell.z;
    // Along the rows and across them.
    vec2 place = columns ? uv.yx : uv;
    vec2 size = columns ? cell.yx : cell;
    float row = floor(place.y / size.y);
    float shift = mod(row, 2.0) * _Cell.w;
    float block = floor(place.x / size.x + shift);
    vec2 within = vec2(place.x - (block - shift) * size.x, place.y - row * size.y);

    // Blocks deep inside a wide face lie darker.
    vec2 centre = vec2((block - shift + 0.5) * size.x, (row + 0.5) * size.y);
    centre = columns ? centre.yx : centre;
    vec2 fromEdges = min(centre, _Bounds.xy - centre);
    float depth = max(min(fromEdges.x, fromEdges.y), 0.0);
    vec3 tone = lit(_Base.rgb, random(vec2(block, row)) * _Bounds.z - 0.3 * clamp(depth / 14.0, 0.0, 1.0));

    // The lip along a block's top, and the joints around it, each softened over one pixel.
    vec2 pixel = max(fwidth(place), vec2(1e-4));
    vec2 fromLow = within;
    vec2 fromHigh = size - within;
    float block01 = inside(min(fromLow.x, fromHigh.x), joint * 0.5, pixel.x) *
                    inside(min(fromLow.y, fromHigh.y), joint * 0.5, pixel.y);
    vec2 upward = columns ? vec2(fromHigh.x, pixel.x) : vec2(fromHigh.y, pixel.y);
    float lip = 1.0 - inside(upward.x, joint * 1.7, upward.y);
    vec3 face = mix(tone, lit(tone, 0.18), lip);
    vec3 paint = mix(lit(_Base.rgb, -0.5), face, block01);
    result = vec4(paint, _Base.a) * color;
}
#endif
