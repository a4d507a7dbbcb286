// The paving, with dashes between its lanes and a line along each edge.
#include "include/road.glsl"

#ifdef VERTEX
out vec3 v_first;
out vec3 v_second;
out vec3 v_line;
out vec3 v_place;  // along the road, and lanes from its left and from its right edge

void main() {
    RoadPoint point = PlaceOnRoad();
    vec3 light = GroundLight(point, 1.0);
    v_first = Swatch(point, 0, 0, light);
    v_second = Swatch(point, 0, 1, light);
    v_line = Swatch(point, 1, 0, max(light, vec3(0.75 * u_nightGlow)));
    v_place = vec3(point.along, point.lanes * (0.5 + vec2(0.5, -0.5) * a_extra.x));
    gl_Position = u_viewProjection * vec4(point.world, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_first;
in vec3 v_second;
in vec3 v_line;
in vec3 v_place;

const float kHalfLine = 0.028;  // lanes

void main() {
    float stripe = Stripe(v_place.x);
    float fromEdge = min(v_place.y, v_place.z);
    bool atEdge = fromEdge < 0.4;
    float fromLine = atEdge ? abs(fromEdge - 0.09) : abs(fract(v_place.y + 0.5) - 0.5);
    float pixel = fwidth(v_place.y);
    float line = clamp(min(kHalfLine - fromLine + 0.5 * pixel, 2.0 * kHalfLine) / pixel, 0.0, 1.0);
    o_color = vec4(mix(mix(v_first, v_second, stripe), v_line, atEdge ? line : line * (1.0 - stripe)), 1.0);
}
#endif
