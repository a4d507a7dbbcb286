// Blended shadows and glows, which fade out in the fog instead of taking its colour.
#include "include/scene.glsl"
#include "include/vertex_color.glsl"

#ifdef VERTEX
out vec4 v_color;

void main() {
    vec3 world = WorldPosition();
    v_color = a_color * a_tint;
    v_color.a *= 1.0 - FogAmount(world);
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
#endif
