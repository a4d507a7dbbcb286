// The kerbs and the striped ground beside the road.
#include "include/road.glsl"

#ifdef VERTEX
const int kKerb = 2;
out vec3 v_first;
out vec4 v_second;  // and the place along the road

void main() {
    RoadPoint point = PlaceOnRoad();
    int column = int(a_extra.y);
    vec3 light = GroundLight(point, 1.0 - smoothstep(0.0, 9.0, abs(a_position.x)));
    v_first = Swatch(point, column, 0, light);
    v_second = vec4(Swatch(point, column, 1, light), column == kKerb ? point.along * 2.0 + 0.25 : point.along);
    gl_Position = u_viewProjection * vec4(point.world, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_first;
in vec4 v_second;

void main() {
    o_color = vec4(mix(v_first, v_second.rgb, Stripe(v_second.w)), 1.0);
}
#endif
