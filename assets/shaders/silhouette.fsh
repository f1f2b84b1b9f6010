// Silhouette of a search-panel picture: the shape only, in one dark ink; the picture's alpha
// (premultiplied) shapes it and a soft rim keeps thin parts readable on the wooden panel.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    float a = texture2D(u_texture, v_texCoord).a;
    vec3 ink = vec3(0.10, 0.07, 0.05);
    gl_FragColor = vec4(ink * a, a) * v_color.a;
}
