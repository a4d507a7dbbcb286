// Blended shadows and glows, which fade out in the fog instead of taking its colour.
#include "include/scene.glsl"
#include "include/vertex_color.glsl"

#ifdef VERTEX
uniform float _NightOnly;
out vec4 v_color;

void main() {
    vec3 world = WorldPosition();
    v_color = a_color * a_tint;
    v_color.a *= (1.0 - FogAmount(world)) * mix(1.0, u_nightGlow, _NightOnly);
    // What cannot be seen is moved out of the picture, so that it costs no pixels.
    gl_Position = _NightOnly > 0.0 && u_nightGlow <= 0.0 ? vec4(0.0, 0.0, 2.0, 1.0) : u_viewProjection * vec4(world, 1.0);
}
#endif
