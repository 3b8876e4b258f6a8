#pragma once
// Small value types for positions (world or panel units), rotations (degrees at the interface,
// unit quaternions inside) and colours (four floats on a 0 to 1 scale).
#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  Vec3& operator+=(Vec3 b) { x += b.x; y += b.y; z += b.z; return *this; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// The axes, for rotations: kAxisY is up the screen, kAxisZ points out of it (a turn in the
/// screen's plane is about kAxisZ).
inline constexpr Vec3 kAxisY{0, 1, 0};
inline constexpr Vec3 kAxisZ{0, 0, 1};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 normalized(Vec3 v) {
  float l = v.length();
  return l > 0 ? v * (1.0f / l) : Vec3{};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
/// Moves `from` towards `to` by at most `max_step`, never past it.
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

/// Unit quaternion (x, y, z, w).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat identity() { return {}; }
  /// Rotation of `deg` degrees about `axis` (need not be unit length).
  static Quat angle_axis(float deg, Vec3 axis);
  /// From Euler angles in degrees, applied z first, then x, then y (the usual game-engine order).
  static Quat euler(Vec3 deg);
  /// Euler angles in degrees, each in [0, 360).
  Vec3 to_euler() const;
  Vec3 rotate(Vec3 v) const;
  Quat inverse() const { return {-x, -y, -z, w}; }
  friend Quat operator*(Quat a, Quat b);
};

/// Column-major 4x4 affine matrix.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  friend Mat4 operator*(const Mat4& a, const Mat4& b);
  Vec3 transform_point(Vec3 p) const;
  Vec3 transform_vector(Vec3 v) const;
  /// Inverse of an affine matrix; a singular one (a zero scale) gives the identity.
  Mat4 inverse_affine() const;
  Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
  friend bool operator!=(Color p, Color q) { return !(p == q); }
};

}  // namespace eng
