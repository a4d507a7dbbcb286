// Rain and snow in front of the camera. Each drop falls once for each unit of the main texture's offset.
#include "include/scene.glsl"

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform float _Amount;  // the share of the drops that falls
uniform float _Speed;   // metres towards the camera, in one fall
uniform float _Turn;    // metres to the right, in one fall
uniform vec4 _Drop;     // its width, its length as a share of the fall, and the fall in metres
flat out vec4 v_color;  // the same at every corner of a drop
out vec2 v_corner;

void main() {
    float age = fract(a_extra.w * 7.0 + _MainTex_ST.w);
    vec3 fall = vec3(_Turn, -_Drop.z, -_Speed);
    float depth = mix(5.0, 17.0, a_extra.z);
    vec3 middle = vec3((a_extra.x * 2.0 - 1.0) * 1.2, (a_extra.y - 0.42) * 1.1, 1.0) * depth;
    vec3 centre = middle + fall * (age - 0.5);

    // The drop is laid along its path as the camera sees it.
    vec2 path = fall.xy - centre.xy * fall.z / max(centre.z, 1.0);
    vec2 along = normalize(path);
    vec2 corner = vec2(along.y, -along.x) * a_position.x * _Drop.x + along * a_position.y * (_Drop.x + length(path) * _Drop.y);

    v_corner = a_position.xy * 2.0;
    v_color = vec4(_Color.rgb, _Color.a * min(4.0 * min(age, 1.0 - age), 1.0));
    bool shown = a_extra.w < _Amount && centre.z > 2.0;
    gl_Position = shown ? u_viewProjection * a_model * vec4(centre.xy + corner, centre.z, 1.0) : vec4(0.0, 0.0, 2.0, 1.0);
}
#endif

#ifdef FRAGMENT
flat in vec4 v_color;
in vec2 v_corner;

void main() {
    o_color = vec4(v_color.rgb, v_color.a * clamp(2.5 - 2.5 * dot(v_corner, v_corner), 0.0, 1.0));
}
#endif
