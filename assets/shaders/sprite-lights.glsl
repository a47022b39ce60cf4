uniform sampler2D _LightsTex;
uniform float _MultiplicativeFactor;
uniform vec4 _LeastLight;
uniform vec4 _PictureSize;  // In pixels.

#ifdef VERTEX
void main() { placeAt(position); }
#else
// The share of the light that the air itself gives back, so that a lamp has a glow even before black.
const float scatter = 0.09;

void main() {
    vec3 light = texture(_LightsTex, uv).rgb;
    vec3 lit = texture(_MainTex, uv).rgb * mix(_LeastLight.rgb, vec3(_MultiplicativeFactor), light);
    // Mesa's software renderer takes a tenth longer over this pass when it reads gl_FragCoord.y.
    result = vec4(lit + light * light * scatter + ditherAt(uv * _PictureSize.xy), 1.0);
}
#endif
