// Recipe meshes: sun and sky light, gloss, lamps that glow at night, and fog.
#include "include/scene.glsl"
#include "include/vertex_color.glsl"

#ifdef VERTEX
uniform vec4 _Color;
out vec4 v_color;

// The sky's sheen at glancing angles, and the sun's glint.
vec3 Shine(vec3 world, vec3 normal) {
    vec3 toCamera = normalize(u_cameraPosition - world);
    vec3 reflected = reflect(-toCamera, normal);
    float glancing = 1.0 - abs(dot(toCamera, normal));
    float sheen = (0.04 + 0.2 * glancing * glancing) * smoothstep(-0.2, 0.3, reflected.y);
    float glint = max(dot(reflected, u_sunDirection), 0.0);
    glint *= glint;
    return u_ambient * sheen + u_sunColor * (0.55 * glint * glint);
}

void main() {
    vec3 world = WorldPosition();
    vec3 normal = normalize(mat3(a_model) * a_normal);
    vec4 base = a_color * a_tint * _Color;
    float gloss = a_extra.w;

    // Glossy things are cars, which street lamps keep readable at night.
    vec3 light = max(Light(normal), vec3(0.72 + 0.2 * normal.y) * (u_nightGlow * min(gloss * 2.0, 1.0)));
    vec3 color = gloss < 0.0 ? base.rgb : base.rgb * light + Shine(world, normal) * gloss;
    color = WithGlow(color, a_extra.rgb);

    v_color = vec4(mix(color, u_fogColor, FogAmount(world)), base.a);
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
#endif
