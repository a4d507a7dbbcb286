// Shows the pixel camera's picture with more contrast, dithered down to _Levels in each channel.
#include "include/scene.glsl"

#ifdef VERTEX
out vec2 v_uv;

void main() {
    v_uv = a_uv;
    gl_Position = u_viewProjection * vec4(WorldPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Levels;
in vec2 v_uv;

void main() {
    vec3 color = (texture(_MainTex, v_uv).rgb - 0.5) * 1.12 + 0.5;
    vec2 pixel = floor(v_uv * vec2(textureSize(_MainTex, 0)));
    float dither = 0.3 + 0.4 * mod(pixel.x + pixel.y, 2.0);
    o_color = vec4(floor(color * _Levels.rgb + dither) / _Levels.rgb, 1.0);
}
#endif
