// The two tones of the sky.
#include "include/sky.glsl"
#include "include/opaque_vertex_color.glsl"

#ifdef VERTEX
uniform vec4 _HorColor;
uniform vec4 _SkyColor;
out vec3 v_color;

void main() {
    float low = 1.0 - clamp(a_position.y / 23.0, 0.0, 1.0);
    v_color = mix(_SkyColor.rgb, _HorColor.rgb, low * low * (2.0 - low));
    gl_Position = BehindEverything(WorldPosition());
}
#endif
