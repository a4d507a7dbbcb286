#include "include/painter.glsl"
#include "include/tinted_texture.glsl"
