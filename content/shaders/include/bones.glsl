// The bend of the road, as TrackView gives it. Bone i lies at a depth of 250 (i / 49)^2 metres.
#ifdef VERTEX
const float kViewDepth = 250.0;
// Each bone's x and y, and their change for each metre towards the next bone.
uniform vec4 _Bones[50];

// Where the centre line is at a depth.
vec2 Bend(float depth) {
    float index = min(floor(49.0 * sqrt(max(depth, 0.0) / kViewDepth) + 0.001), 49.0);
    vec4 bone = _Bones[int(index)];
    return bone.xy + bone.zw * (depth - index * index * (kViewDepth / (49.0 * 49.0)));
}
#endif
