// The vertex stage of 2D drawing.
#include "include/scene.glsl"

#ifdef VERTEX
// From pixels to clip space: the scale in xy, the sign of y in z, and the depth in w.
uniform vec4 _ToClip;
out vec4 v_color;
out vec2 v_uv;

void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = vec4((a_position.xy * _ToClip.xy - 1.0) * vec2(1.0, _ToClip.z), _ToClip.w, 1.0);
}
#endif
