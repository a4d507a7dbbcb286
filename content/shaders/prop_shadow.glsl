// Presses a shape flat on the bent ground, along the sun's rays. The tint is the prop's depth in r, and a fade in a.
#include "include/scene.glsl"
#include "include/bones.glsl"

const vec3 kShade = vec3(0.05, 0.04, 0.16);

#ifdef VERTEX
// For each metre of height. It falls a little towards the camera, or the props would hide their own shadows.
const vec2 kFall = vec2(0.55, -0.3);
out float v_alpha;  // the colour is the same everywhere, so only this is interpolated

void main() {
    vec3 world = WorldPosition();
    world.xz += kFall * (world.y - a_model[3].y);
    vec2 bend = Bend(world.z);
    world.xy = vec2(world.x + bend.x - Bend(a_tint.r).x, bend.y);
    // Sliding towards the camera lifts it clear of the ground without moving it on the screen.
    world = mix(world, u_cameraPosition, 0.03);
    world.y += 0.001 * world.z;

    float sunshine = clamp(dot(u_sunColor, vec3(0.75)), 0.5, 1.0);
    v_alpha = 0.34 * sunshine * a_tint.a * (1.0 - FogAmount(world));
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
in float v_alpha;

void main() {
    o_color = vec4(kShade, v_alpha);
}
#endif
