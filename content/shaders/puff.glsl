// Smoke and dust: as bright as the scene's light or the cars' lamps, and softly shaded underneath.
#include "include/scene.glsl"
#include "include/opaque_vertex_color.glsl"

#ifdef VERTEX
out vec3 v_color;

void main() {
    vec3 world = WorldPosition();
    vec3 light = clamp(u_ambient + 0.8 * u_sunColor, vec3(0.66, 0.66, 0.76), vec3(1.0));
    // By the corner's direction from the middle, not the facet's, which would make it a stone.
    float up = normalize(mat3(a_model) * a_position).y;
    light *= mix(vec3(0.84, 0.85, 0.93), vec3(1.0), smoothstep(-0.9, 0.4, up));
    v_color = mix(a_color.rgb * a_tint.rgb * light, u_fogColor, FogAmount(world));
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
#endif
