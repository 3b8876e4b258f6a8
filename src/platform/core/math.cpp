/*
 * Implements stepping between points, quaternion rotation and affine matrix arithmetic. In a
 * product of two quaternions or two matrices the right-hand factor acts first. Matrix elements are
 * stored by column, so row r of column c is m[c * 4 + r]; trs builds such a matrix from a
 * quaternion and inverse_affine undoes it.
 */
#include "platform/core/math.h"

namespace eng {

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
  Vec3 d = to - from;
  float len = d.length();
  // The zero test matters for a negative max_step on equal points, which would otherwise divide by
  // zero.
  if (len <= max_step || len == 0.0f) return to;
  return from + d * (max_step / len);
}

Quat Quat::angle_axis(float deg, Vec3 axis) {
  Vec3 n = normalized(axis);
  float h = deg * kDegToRad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::euler(Vec3 deg) {
  // Applied to a vector: first about z, then x, then y.
  return angle_axis(deg.y, {0, 1, 0}) * angle_axis(deg.x, {1, 0, 0}) * angle_axis(deg.z, {0, 0, 1});
}

static float wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Values that would print as a full turn become 0: -0.0001 turns into 359.9999 and then 0.
  if (a >= 359.9995f) a = 0.0f;
  return a;
}

Vec3 Quat::to_euler() const {
  // Inverse of euler(): R = Ry * Rx * Rz.
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  if (sinx > 1.0f) sinx = 1.0f;
  if (sinx < -1.0f) sinx = -1.0f;
  float ex = std::asin(sinx);
  float ey, ez;
  if (std::fabs(sinx) < 0.9999f) {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // Near x = 90 or -90 degrees the y and z turns share one axis, so z is set to 0 and y takes
    // the whole turn.
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0.0f;
  }
  return {wrap360(ex * kRadToDeg), wrap360(ey * kRadToDeg), wrap360(ez * kRadToDeg)};
}

Vec3 Quat::rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  // For a unit quaternion this equals q * v * q.inverse(), at the cost of two cross products.
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * w + cross(u, t);
}

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
  Mat4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // Each column is a rotated axis times its scale, so a point is scaled first, then rotated, then
  // moved.
  r.m[0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[1] = (2 * (xy + wz)) * s.x;
  r.m[2] = (2 * (xz - wy)) * s.x;
  r.m[3] = 0;
  r.m[4] = (2 * (xy - wz)) * s.y;
  r.m[5] = (1 - 2 * (xx + zz)) * s.y;
  r.m[6] = (2 * (yz + wx)) * s.y;
  r.m[7] = 0;
  r.m[8] = (2 * (xz + wy)) * s.z;
  r.m[9] = (2 * (yz - wx)) * s.z;
  r.m[10] = (1 - 2 * (xx + yy)) * s.z;
  r.m[11] = 0;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  r.m[15] = 1;
  return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  return r;
}

Vec3 Mat4::transform_point(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::transform_vector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse_affine() const {
  // Invert the upper 3x3 by cofactors, then the translation.
  const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  // The limit applies to the volume factor: a uniform scale of 0.00005 gives 1.25e-13 and already
  // yields the identity.
  if (std::fabs(det) < 1e-12f) return Mat4{};
  float inv = 1.0f / det;
  Mat4 r;
  r.m[0] = A * inv;
  r.m[1] = B * inv;
  r.m[2] = C * inv;
  r.m[4] = -(b * i - c * h) * inv;
  r.m[5] = (a * i - c * g) * inv;
  r.m[6] = -(a * h - b * g) * inv;
  r.m[8] = (b * f - c * e) * inv;
  r.m[9] = -(a * f - c * d) * inv;
  r.m[10] = (a * e - b * d) * inv;
  Vec3 t{m[12], m[13], m[14]};
  Vec3 nt = r.transform_vector(t);
  r.m[12] = -nt.x;
  r.m[13] = -nt.y;
  r.m[14] = -nt.z;
  return r;
}

}  // namespace eng
