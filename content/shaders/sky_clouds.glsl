// Two-tone clouds: the texture's red picks the tone. _Cover is the share of them that shows.
#include "include/sky.glsl"

#ifdef VERTEX
uniform float _Cover;
out vec2 v_uv;

void main() {
    v_uv = a_uv;
    gl_Position = a_extra.x < _Cover ? BehindEverything(WorldPosition()) : vec4(0.0, 0.0, 2.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _CloudTex;
uniform vec4 _BrightColor;
uniform vec4 _DarkColor;
in vec2 v_uv;

void main() {
    vec4 cloud = texture(_CloudTex, v_uv);
    o_color = vec4(mix(_DarkColor.rgb, _BrightColor.rgb, cloud.r), cloud.a);
}
#endif
