// A city's horizon. Its depths sink into the haze, and its foot into the fog that hides the road's end.
// Skyline.h says what the three textures hold.
#include "include/sky.glsl"

#ifdef VERTEX
uniform sampler2D _AlphaTex;
out vec3 v_place;  // in the textures, and how clear of the ground mist

// The higher of the two columns that meet at this vertex.
float Crest() {
    vec2 aside = vec2(0.5 / float(textureSize(_AlphaTex, 0).x), 0.0);
    return max(textureLod(_AlphaTex, a_uv - aside, 0.0).a, textureLod(_AlphaTex, a_uv + aside, 0.0).a);
}

void main() {
    float share = a_uv.y == 0.0 ? Crest() : 1.0;
    vec3 position = a_position * vec3(1.0, share, 1.0);
    v_place = vec3(a_uv.x, a_uv.y + 1.0 - share, 0.22 + position.y * 0.3);
    vec3 world = (a_model * vec4(position, 1.0)).xyz;
    // Downhill the sky rises. Were the band to rise as far, it would hang over a wide gap of fog.
    world.y -= 0.8 * max(a_model[3].y - u_cameraPosition.y, 0.0);
    gl_Position = BehindEverything(world);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _DayTex;
uniform sampler2D _NightTex;
uniform vec4 _Color;
uniform float _Haze;
in vec3 v_place;

void main() {
    vec4 day = texture(_DayTex, v_place.xy);
    vec4 night = texture(_NightTex, v_place.xy);
    float mist = clamp(v_place.z, 0.0, 1.0);
    float clarity = mix(1.0, night.a, _Haze) * mist;
    vec3 color = mix(u_fogColor, day.rgb * _Color.rgb, max(clarity, 0.0));
    o_color = vec4(max(color, night.rgb * (u_nightGlow * mist)), day.a);
}
#endif
