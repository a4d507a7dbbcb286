// The sun or the moon. Its object's heading says where it stands, and like the skyline it comes round twice in a turn.
#include "include/sky.glsl"

#ifdef VERTEX
uniform float _Size;
uniform float _Height;
out vec2 v_uv;

const float kPi = 3.14159265;
const float kSkyDistance = 44.4;
const float kBearing = 0.33;  // radians to the right, at a heading of 0

void main() {
    float bearing = mod(atan(a_model[2].x, a_model[2].z) + kBearing + kPi / 2.0, kPi) - kPi / 2.0;
    vec3 centre = vec3(u_cameraPosition.x + bearing * kSkyDistance, a_model[3].y + _Height, a_model[3].z);
    v_uv = a_uv;
    gl_Position = BehindEverything(centre + a_position * _Size);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _SunTex;
uniform vec4 _Color;
in vec2 v_uv;

void main() {
    o_color = vec4(_Color.rgb, texture(_SunTex, v_uv).a);
}
#endif
