// Props beside the road: lit like any recipe mesh, but bent with the road, and rising out of the fog at its far end.
#include "include/scene.glsl"
#include "include/bones.glsl"
#include "include/opaque_vertex_color.glsl"

#ifdef VERTEX
out vec3 v_color;

// Night drains colours; otherwise its blue light turns yellow walls olive.
vec3 Moonlit(vec3 color) {
    return mix(color, vec3(dot(color, vec3(0.4, 0.55, 0.15))), 0.35 * smoothstep(0.5, 1.0, u_nightGlow));
}

void main() {
    vec3 origin = a_model[3].xyz;
    vec3 offset = mat3(a_model) * a_position;
    offset.y *= 1.0 - smoothstep(185.0, kViewDepth, origin.z);
    vec3 world = origin + offset;
    world.xy += Bend(world.z) - Bend(origin.z);

    vec3 color = a_extra.w < 0.0 ? a_color.rgb : Moonlit(a_color.rgb) * Light(normalize(mat3(a_model) * a_normal));
    color = WithGlow(color, a_extra.rgb);
    v_color = mix(color, u_fogColor, FogAmount(vec3(u_cameraPosition.xy, world.z)));
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
#endif
