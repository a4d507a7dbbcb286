// A picture without light or fog.
#include "include/scene.glsl"

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
out vec4 v_color;
out vec2 v_uv;

void main() {
    v_color = a_color * a_tint * _Color;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = u_viewProjection * vec4(WorldPosition(), 1.0);
}
#endif

#include "include/tinted_texture.glsl"
