// Distant, faceted scenery. A vertex's uv is the way its facet faces, and its alpha how little of it the haze hides.
#include "sky-color"

uniform vec4 _AmbientLight;
uniform vec4 _SkyTop;
uniform vec4 _SkyHorizon;
uniform vec4 _LightSide;

#ifdef VERTEX
void main() {
    placeAt(position);

    // Facets in the light take the colour of the hour; the others have only the sky above to light them.
    float lit = smoothstep(-0.25, 0.8, vertexUv.x * _LightSide.r + 0.4 * vertexUv.y);
    vec3 shaded = mix(_SkyTop.rgb * 0.85, vertexColor.rgb * _AmbientLight.rgb, 0.5);
    vec3 sunny = mix(vertexColor.rgb, vec3(1.0), 0.14) * _AmbientLight.rgb;

    // Below the horizon the haze deepens again, which brings the nearer planes forward.
    float aboveHorizon = gl_Position.y / gl_Position.w * 0.5 + 0.5 - horizon;
    vec3 haze = skyColor(_SkyHorizon.rgb, _SkyTop.rgb, clamp(max(aboveHorizon * 1.2, -aboveHorizon * 0.75), 0.0, 1.0));
    // An alpha that is not a constant stays an input, which the plain shapes read too.
    color = vec4(mix(haze, mix(shaded, sunny, lit), vertexColor.a), sharesInputs ? 0.0 : 1.0);
}
#else
void main() { result = color; }
#endif
