// What the renderer gives every shader of a mesh. The block's layout is SceneBlock in Renderer.cpp.
layout(std140) uniform Scene {
    mat4 u_viewProjection;
    vec3 u_cameraPosition;
    float u_time;
    vec3 u_ambient;
    float u_nightGlow;
    vec3 u_sunColor;
    float u_fogStart;
    vec3 u_sunDirection;
    float u_fogPerMetre;
    vec3 u_fogColor;
    float u_aspect;
};

// From 0 in the clear to 1 where only the fog is seen.
float FogAmount(vec3 world) {
    return clamp((distance(world, u_cameraPosition) - u_fogStart) * u_fogPerMetre, 0.0, 1.0);
}

// What multiplies the colour of a surface with this unit normal.
vec3 Light(vec3 normal) {
    return u_ambient * (1.0 + 0.14 * normal.y) + u_sunColor * max(dot(normal, u_sunDirection), 0.0);
}

// Lamps are fully on from dusk, since a half-lit window only looks grey.
vec3 WithGlow(vec3 color, vec3 glow) {
    return max(color, glow * smoothstep(0.0, 0.5, u_nightGlow));
}

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_extra;
layout(location = 5) in vec4 a_tint;
layout(location = 6) in mat4 a_model;

vec3 WorldPosition() {
    return (a_model * vec4(a_position, 1.0)).xyz;
}
#endif

#ifdef FRAGMENT
out vec4 o_color;
#endif
