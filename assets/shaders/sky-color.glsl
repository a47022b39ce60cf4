// The share of the view's height that lies below the horizon.
const float horizon = 0.36;

// A straight blend from a warm horizon to a blue top would pass through grey. Holding on to the red bends it through
// rose; under a cool sky the same rule bends it through cyan.
vec3 skyBend(vec3 low) {
    return vec3(0.45) - (low.r - low.b) * vec3(0.9, 0.1, -0.5);
}

// `height` runs from 0 at the horizon to 1 at the top of the view.
vec3 skyColor(vec3 low, vec3 high, float height) {
    return mix(low, high, height + skyBend(low) * height * (1.0 - height));
}
