// Silhouette of a search-panel picture: the shape only, in one light ivory ink that stands out
// on the dark felt of the panel; the picture's alpha (premultiplied) shapes it.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    float a = texture2D(u_texture, v_texCoord).a;
    vec3 ink = vec3(0.96, 0.91, 0.78);
    gl_FragColor = vec4(ink * a, a) * v_color.a;
}
