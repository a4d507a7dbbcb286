// Smoke and dust: as bright as the scene's light, with facets that only just show.
#include "include/scene.glsl"
#include "include/vertex_color.glsl"

#ifdef VERTEX
out vec4 v_color;

void main() {
    vec3 world = WorldPosition();
    vec3 light = min(u_ambient + 0.8 * u_sunColor, 1.0) * (0.93 + 0.07 * normalize(mat3(a_model) * a_normal).y);
    v_color = vec4(mix(a_color.rgb * a_tint.rgb * light, u_fogColor, FogAmount(world)), 1.0);
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
#endif
