#include "include/painter.glsl"
#include "include/vertex_color.glsl"
