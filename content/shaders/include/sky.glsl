#include "include/scene.glsl"

#ifdef VERTEX
// The sky hangs quite near the camera, but is drawn as if it were behind everything.
vec4 BehindEverything(vec3 world) {
    vec4 clip = u_viewProjection * vec4(world, 1.0);
    return vec4(clip.xy, clip.w * 0.99999, clip.w);
}
#endif
