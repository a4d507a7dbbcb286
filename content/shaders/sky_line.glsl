// A city's horizon. Its depths sink into the haze by _AlphaTex, and its foot into the fog that hides the road's end.
#include "include/sky.glsl"

#ifdef VERTEX
out vec3 v_place;  // in the textures, and how clear of the ground mist

void main() {
    v_place = vec3(a_uv, 0.22 + a_position.y * 0.3);
    gl_Position = BehindEverything(WorldPosition());
}
#endif

#ifdef FRAGMENT
uniform sampler2D _DayTex;
uniform sampler2D _NightTex;
uniform sampler2D _AlphaTex;
uniform vec4 _Color;
uniform float _Haze;
in vec3 v_place;

void main() {
    vec4 day = texture(_DayTex, v_place.xy);
    float mist = clamp(v_place.z, 0.0, 1.0);
    float clarity = mix(1.0, texture(_AlphaTex, v_place.xy).a, _Haze) * mist;
    vec3 color = mix(u_fogColor, day.rgb * _Color.rgb, max(clarity, 0.0));
    if (u_nightGlow > 0.0) {
        color = max(color, texture(_NightTex, v_place.xy).rgb * (u_nightGlow * mist));
    }
    o_color = vec4(color, day.a);
}
#endif
