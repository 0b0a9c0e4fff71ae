#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// The game's single-precision maths helpers. Transcendental functions are evaluated in double and
// rounded to float, as the original did.
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Sin(float f);
  static float Cos(float f);
  static float Tan(float f);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Atan2(float y, float x);
  static float Sqrt(float f);
  static float Abs(float f);
  static int Abs(int value);  // throws std::overflow_error for the minimum, as the original did
  static float Pow(float f, float p);
  static float Exp(float power);
  static float Log(float f);
  static float Log(float f, float p);
  static float Log10(float f);

  static float Min(float a, float b);
  static float Min(std::initializer_list<float> values);  // 0 when empty
  static int Min(int a, int b);
  static int Min(std::initializer_list<int> values);
  static float Max(float a, float b);
  static float Max(std::initializer_list<float> values);
  static int Max(int a, int b);
  static int Max(std::initializer_list<int> values);

  // Round and RoundToInt send halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static float Round(float f);
  static float Floor(float f);
  static float Ceil(float f);
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);

  // The original's cast to an integer: toward zero; NaN, infinities and values out of range give
  // the type's minimum, as on x86.
  static int32_t TruncToInt(float f);
  static int32_t TruncToInt(double d);
  static int64_t TruncToLong(double d);

  static float Sign(float f);  // 1 for zero and positive values, -1 otherwise
  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value);

  static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
  static float LerpUnclamped(float a, float b, float t);
  static float InverseLerp(float a, float b, float value);  // 0 when a == b
  static float LerpAngle(float a, float b, float t);
  static float SmoothStep(float from, float to, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static bool Approximately(float a, float b);

  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  static float DeltaAngle(float current, float target);  // in (-180, 180]

  // A critically damped approach to target; currentVelocity carries the state between calls.
  // The overloads without deltaTime use the current context's Time::deltaTime().
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed);
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime);
};

}  // namespace engine
