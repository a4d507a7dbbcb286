// What the paving and the ground beside it share. A vertex gives a side of the paving in a_extra.x (-1 or 1), its
// distance to the right of that edge in a_position.x, and its column of the lane texture in a_extra.y.
//
// A lane texture is a strip of swatches: paving, lines, kerb, then verge, ground and far ground on the left and again
// on the right. Its two rows are the tones that alternate every five metres.
#include "include/scene.glsl"
#include "include/bones.glsl"

#ifdef VERTEX
const float kHalfLane = 1.527;
uniform sampler2D _Tex1;
uniform sampler2D _Tex2;
uniform float _Lanes1;
uniform float _Lanes2;
// The taper's shape, from its near end on the left to its far end on the right.
uniform sampler2D _FadeTex;
// The taper's length as a fraction of the view; it is negative when slot 2 is the nearer segment.
uniform float _TransitionL;
// Curve units since the taper's middle came into view.
uniform float _TransitionO;
uniform float _Offset;

struct RoadPoint {
    vec3 world;
    float lanes;
    float inSlot2;
    float fog;
    float along;  // in pairs of stripes
};

RoadPoint PlaceOnRoad() {
    RoadPoint point;
    float depth = a_position.z;
    float intoTaper = (depth / kViewDepth - 1.0 + _TransitionO / 25.0) / abs(_TransitionL) + 0.5;
    float beyond = intoTaper <= 0.0 ? 0.0 : intoTaper >= 1.0 ? 1.0 : textureLod(_FadeTex, vec2(intoTaper, 0.5), 0.0).r;
    point.inSlot2 = _Lanes1 == 0.0 ? 1.0 : _TransitionL > 0.0 ? beyond : 1.0 - beyond;
    point.lanes = mix(_Lanes1, _Lanes2, point.inSlot2);
    point.world = vec3(Bend(depth) + vec2(a_extra.x * point.lanes * kHalfLane + a_position.x, 0.0), depth);
    // By depth alone, or the far edges of the ground would drag fog up to the road.
    point.fog = FogAmount(vec3(u_cameraPosition.xy, depth + u_cameraPosition.z));
    point.along = depth * 0.1 + _Offset;
    return point;
}

vec3 Swatch(RoadPoint point, int column, int tone, vec3 light) {
    ivec2 texel = ivec2(column, tone);
    vec3 color = mix(texelFetch(_Tex1, texel, 0).rgb, texelFetch(_Tex2, texel, 0).rgb, point.inSlot2);
    return mix(color * light, u_fogColor, point.fog);
}

// Daylight, and at night a pool of light ahead of the cars.
vec3 GroundLight(RoadPoint point, float lamps) {
    float pool = u_nightGlow * u_nightGlow * lamps * (1.0 - smoothstep(12.0, 75.0, point.world.z));
    return Light(vec3(0.0, 1.0, 0.0)) * 0.9 + vec3(0.55, 0.48, 0.3) * pool;
}
#endif

#ifdef FRAGMENT
// 0 or 1 in turn, with soft edges; it settles at a half where the stripes get finer than the pixels.
float Stripe(float along) {
    return clamp((abs(fract(along) - 0.5) - 0.25) / (abs(dFdy(along)) + 0.0001) + 0.5, 0.0, 1.0);
}
#endif
