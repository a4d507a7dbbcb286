// As vertex_color.glsl, for what is opaque: three channels to interpolate for each pixel instead of four.
#ifdef FRAGMENT
in vec3 v_color;

void main() {
    o_color = vec4(v_color, 1.0);
}
#endif
