// Distant, faceted scenery. A vertex's uv is the way its facet faces, and its alpha how little of it the haze hides.
uniform vec4 _AmbientLight;
uniform vec4 _SkyTop;
uniform vec4 _SkyHorizon;
uniform vec4 _LightSide;

#ifdef VERTEX
void main() {
    placeAt(position);

    // Facets in the light take the colour of the hour; the others have only the sky above to light them.
    float lit = smoothstep(-0.55, 0.75, vertexUv.x * _LightSide.r + 0.4 * vertexUv.y);
    vec3 shade = mix(_SkyTop.rgb, _AmbientLight.rgb, 0.42) * 0.92;
    vec3 surface = vertexColor.rgb * mix(shade, _AmbientLight.rgb, lit);

    float height = clamp(gl_Position.y / gl_Position.w * 0.7 + 0.2, 0.0, 1.0);
    color = vec4(mix(mix(_SkyHorizon.rgb, _SkyTop.rgb, height), surface, vertexColor.a), 1.0);
}
#else
void main() { result = color; }
#endif
