// Plain colours without light or fog.
#include "include/scene.glsl"
#include "include/vertex_color.glsl"

#ifdef VERTEX
uniform vec4 _Color;
out vec4 v_color;

void main() {
    v_color = a_color * a_tint * _Color;
    gl_Position = u_viewProjection * vec4(WorldPosition(), 1.0);
}
#endif
