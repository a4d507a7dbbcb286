// The fragment stage of shaders that do all their work for each vertex, which is what keeps software OpenGL fast.
#ifdef FRAGMENT
in vec4 v_color;

void main() {
    o_color = v_color;
}
#endif
