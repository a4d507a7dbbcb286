// Props beside the road: lit like any recipe mesh, but bent with the road, and rising out of the fog at its far end.
#include "include/scene.glsl"
#include "include/bones.glsl"
#include "include/vertex_color.glsl"

#ifdef VERTEX
out vec4 v_color;

void main() {
    vec3 origin = a_model[3].xyz;
    vec3 offset = mat3(a_model) * a_position;
    offset.y *= 1.0 - smoothstep(185.0, kViewDepth, origin.z);
    vec3 world = origin + offset;
    world.xy += Bend(world.z) - Bend(origin.z);

    vec3 color = a_color.rgb * (a_extra.w < 0.0 ? vec3(1.0) : Light(normalize(mat3(a_model) * a_normal)));
    color = WithGlow(color, a_extra.rgb);
    v_color = vec4(mix(color, u_fogColor, FogAmount(vec3(u_cameraPosition.xy, world.z))), 1.0);
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
#endif
