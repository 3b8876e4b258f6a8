/*
 * Holds the GLSL text that Renderer::init() compiles and links. The vertex shader passes the
 * quad's values on, and the fragment shader turns them into a distance in pixels, then into
 * coverage and colour.
 */
#pragma once
// The one shader program of the renderer (GLSL ES 1.00, the WebGL 1 subset): signed distance
// fields of boxes (with rounded corners), ellipses, rings, glows and atlas glyphs, with outline,
// vertical gradient and soft edges. Output is premultiplied alpha.
namespace eng::shaders {

// The a_ names must match those bound in Renderer::init(), and u_view the one it looks up.
// Positions arrive in window pixels and are scaled here.
inline constexpr const char* kVertex = R"(
attribute vec2 a_pos;
attribute vec4 a_geom;
attribute vec4 a_shape;
attribute vec4 a_color;
attribute vec4 a_top;
attribute vec4 a_outline;
uniform vec4 u_view;  // viewport origin (px), 2 / viewport size
varying vec4 v_geom;
varying vec4 v_shape;
varying vec4 v_color;
varying vec4 v_top;
varying vec4 v_outline;
void main() {
  v_geom = a_geom;
  v_shape = a_shape;
  v_color = a_color;
  v_top = a_top;
  v_outline = a_outline;
  gl_Position = vec4((a_pos - u_view.xy) * u_view.zw - 1.0, 0.0, 1.0);
}
)";

// `kind` is read as 0 box, 1 ellipse, 2 ring, 3 glyph, 4 glow; the tests sit halfway between, so
// small interpolation errors do not switch branches. Shape distances are negative inside. Softness
// is the width of the fade, at least one pixel: at 4, cover is 1 at d = -2, 0.5 on the edge and 0
// at d = 2. Outlines lie inward: with width 3, d = -1 shows the outline and d = -4 the fill.
inline constexpr const char* kFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_atlas;
varying vec4 v_geom;   // shapes: pixels from the centre, half size; glyphs: uv, field scale, threshold
varying vec4 v_shape;  // kind, corner radius, softness, ring or outline width (pixels)
varying vec4 v_color;
varying vec4 v_top;
varying vec4 v_outline;

float box_distance(vec2 p, vec2 b, float r) {
  vec2 q = abs(p) - b + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
  float kind = v_shape.x;
  if (kind > 2.5 && kind < 3.5) {
    float field = texture2D(u_atlas, v_geom.xy).a;
    float d = (v_geom.w - field) * v_geom.z;
    float cover = clamp(0.5 - d, 0.0, 1.0);
    gl_FragColor = vec4(v_color.rgb, 1.0) * (v_color.a * cover);
    return;
  }
  vec2 p = v_geom.xy;
  vec2 h = v_geom.zw;
  float m = min(h.x, h.y);
  vec4 fill = mix(v_color, v_top, clamp(p.y / max(2.0 * h.y, 0.001) + 0.5, 0.0, 1.0));
  if (kind > 3.5) {
    float t = clamp(1.0 - length(p) / max(m, 0.001), 0.0, 1.0);
    gl_FragColor = vec4(fill.rgb, 1.0) * (fill.a * t * t * (3.0 - 2.0 * t));
    return;
  }
  float d;
  if (kind < 0.5) {
    d = box_distance(p, h, v_shape.y);
  } else if (kind < 1.5) {
    d = (length(p / max(h, vec2(0.001))) - 1.0) * m;
  } else {
    float w = v_shape.w;
    d = abs(length(p) - (m - w * 0.5)) - w * 0.5;
  }
  float soft = max(v_shape.z, 1.0);
  float cover = 1.0 - smoothstep(-0.5 * soft, 0.5 * soft, d);
  vec4 col = fill;
  if (v_shape.w > 0.0 && kind < 1.5) {
    col = mix(v_outline, fill, clamp(0.5 - d - v_shape.w, 0.0, 1.0));
  }
  gl_FragColor = vec4(col.rgb, 1.0) * (col.a * cover);
}
)";

}  // namespace eng::shaders
