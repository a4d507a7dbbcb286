// _Stars is the share of them that shows.
#include "include/sky.glsl"
#include "include/vertex_color.glsl"

#ifdef VERTEX
uniform float _Stars;
out vec4 v_color;

void main() {
    float twinkle = 0.75 + 0.25 * sin(u_time * 2.0 + a_extra.x * 200.0);
    v_color = vec4(1.0, 0.97, 0.88, twinkle * smoothstep(2.0, 14.0, a_position.y));
    float wraps = round((u_cameraPosition.x - a_model[3].x - a_extra.y) / a_extra.z);
    vec3 world = WorldPosition() + vec3(wraps * a_extra.z, 0.0, 0.0);
    gl_Position = a_extra.x < _Stars ? BehindEverything(world) : vec4(0.0, 0.0, 2.0, 1.0);
}
#endif
