#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color;
}
#endif
