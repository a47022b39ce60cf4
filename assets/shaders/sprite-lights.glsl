uniform sampler2D _LightsTex;
uniform float _MultiplicativeFactor;
uniform vec4 _LeastLight;
uniform vec4 _PictureSize;  // In pixels.

// Worked out for each pixel, the dither's phase made this pass a tenth dearer on Mesa's software renderer.
varying float phase;

#ifdef VERTEX
void main() {
    placeAt(position);
    phase = ditherPhase(vertexUv * _PictureSize.xy);
}
#else
// The share of the light that the air itself gives back, so that a lamp has a glow even before black.
const float scatter = 0.09;

void main() {
#if READS_TARGET
    vec3 picture = result.rgb;
#else
    vec3 picture = texture(_MainTex, uv).rgb;
#endif
    vec3 light = texture(_LightsTex, uv).rgb;
    vec3 lit = picture * mix(_LeastLight.rgb, vec3(_MultiplicativeFactor), light);
    result = vec4(lit + light * light * scatter + ditherFrom(phase), 1.0);
}
#endif
