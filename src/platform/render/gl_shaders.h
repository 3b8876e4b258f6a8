#pragma once
// The renderer's shaders (GLSL ES 1.00, the WebGL 1 subset): signed distance fields of boxes
// (with rounded corners), ellipses, rings, glows and atlas glyphs, with outline, vertical
// gradient and soft edges; output is premultiplied alpha. One source makes a program for each
// family of quads (a software GL runs every branch of a shader for every pixel, so one program
// for all would pay for the glyph's texture read on a box and the box's distance on a glyph):
// the prefix of its family, kGlyphs, kGlows or kShapes, comes before both sources. And the
// frame cache's copy.
namespace eng::shaders {

inline constexpr const char* kGlyphs = "#define GLYPHS 1\n";
inline constexpr const char* kGlows = "#define GLOWS 1\n";
inline constexpr const char* kShapes = "#define SHAPES 1\n";

inline constexpr const char* kVertex = R"(
attribute vec2 a_pos;
attribute vec4 a_geom;
attribute vec4 a_color;
uniform vec4 u_view;  // viewport origin (px), 2 / viewport size
varying vec4 v_geom;
varying vec4 v_color;
#ifndef GLYPHS
attribute vec4 a_top;
varying vec4 v_top;
#endif
#ifdef SHAPES
attribute vec4 a_shape;
attribute vec4 a_outline;
varying vec4 v_shape;
varying vec4 v_outline;
#endif
void main() {
  v_geom = a_geom;
  v_color = a_color;
#ifndef GLYPHS
  v_top = a_top;
#endif
#ifdef SHAPES
  v_shape = a_shape;
  v_outline = a_outline;
#endif
  gl_Position = vec4((a_pos - u_view.xy) * u_view.zw - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_geom;   // shapes: pixels from the centre, half size; glyphs: uv, field scale, threshold
varying vec4 v_color;
#ifdef GLYPHS
uniform sampler2D u_atlas;
#else
varying vec4 v_top;
#endif
#ifdef SHAPES
varying vec4 v_shape;  // kind, corner radius, softness, ring or outline width (pixels)
varying vec4 v_outline;

float box_distance(vec2 p, vec2 b, float r) {
  vec2 q = abs(p) - b + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
#endif

void main() {
#ifdef GLYPHS
  float field = texture2D(u_atlas, v_geom.xy).a;
  float d = (v_geom.w - field) * v_geom.z;
  float cover = clamp(0.5 - d, 0.0, 1.0);
  gl_FragColor = vec4(v_color.rgb, 1.0) * (v_color.a * cover);
#else
  vec2 p = v_geom.xy;
  vec2 h = v_geom.zw;
  float m = min(h.x, h.y);
  vec4 fill = mix(v_color, v_top, clamp(p.y / max(2.0 * h.y, 0.001) + 0.5, 0.0, 1.0));
#ifdef GLOWS
  float t = clamp(1.0 - length(p) / max(m, 0.001), 0.0, 1.0);
  gl_FragColor = vec4(fill.rgb, 1.0) * (fill.a * t * t * (3.0 - 2.0 * t));
#else
  float kind = v_shape.x;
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
#endif
#endif
}
)";

// The frame cache's copy to the window: one quad over the whole framebuffer, each pixel the texel
// under it (nearest sampling at the pixel's centre). A plain copy of an interpolated coordinate,
// which a software GL runs as a fast blit.
inline constexpr const char* kCopyVertex = R"(
attribute vec2 a_corner;
varying vec2 v_uv;
void main() {
  v_uv = a_corner * 0.5 + 0.5;
  gl_Position = vec4(a_corner, 0.0, 1.0);
}
)";

inline constexpr const char* kCopyFragment = R"(
precision mediump float;
uniform sampler2D u_frame;
varying vec2 v_uv;
void main() {
  gl_FragColor = texture2D(u_frame, v_uv);
}
)";

}  // namespace eng::shaders
