/*
 * Provides float and integer helpers that build on each other: rounding, comparing and clamping at
 * the bottom, then blending, wrapping and stepping. Sin and its relatives take or return radians,
 * while DeltaAngle, LerpAngle and MoveTowardsAngle work in degrees. DeltaAngle wraps through
 * Repeat, so a change to Repeat reaches the angle functions and PingPong as well. Nothing is
 * stored between calls: SmoothDamp keeps its velocity in the caller's variable, and just its two
 * shorter overloads read the clock.
 */
#include "engine/Mathf.h"

#include <cmath>
#include <stdexcept>

#include "engine/Time.h"

namespace engine {
namespace {

// Ties go to the even neighbour whatever the floating-point rounding mode is.
double RoundHalfToEven(double d) {
  // floor goes toward negative infinity, so diff is never negative: -2.5 gives lower -3 and diff
  // 0.5, and as -3 is odd the result is -2. NaN and infinities fail both comparisons and come out
  // of the last line unchanged.
  const double lower = std::floor(d);
  const double diff = d - lower;
  if (diff > 0.5) return lower + 1.0;
  if (diff < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace

float Mathf::Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
float Mathf::Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
float Mathf::Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
float Mathf::Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
float Mathf::Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
float Mathf::Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
float Mathf::Atan2(float y, float x) {
  return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
float Mathf::Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
float Mathf::Abs(float f) { return std::fabs(f); }
int Mathf::Abs(int value) {
  // The original throws here too; negating the minimum has no int result.
  if (value == std::numeric_limits<int>::min())
    throw std::overflow_error("Mathf::Abs: the negation of int's minimum overflows");
  return value < 0 ? -value : value;
}
float Mathf::Pow(float f, float p) {
  return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
float Mathf::Exp(float power) { return static_cast<float>(std::exp(static_cast<double>(power))); }
float Mathf::Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
// The logarithm to base p, as a quotient taken in double before narrowing: Log(8, 2) is 3.
float Mathf::Log(float f, float p) {
  return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p)));
}
float Mathf::Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }

// A NaN makes the comparison false, so b is returned: Min(NaN, 1) is 1 but Min(1, NaN) is NaN. Max
// behaves alike, and the list forms therefore depend on the order of their values.
float Mathf::Min(float a, float b) { return a < b ? a : b; }
int Mathf::Min(int a, int b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return a > b ? a : b; }
int Mathf::Max(int a, int b) { return a > b ? a : b; }

float Mathf::Min(std::initializer_list<float> values) {
  if (values.size() == 0) return 0;
  // Starting from the first value rather than 0 keeps 0 out of the result: {3, 5} gives 3. The
  // empty check must come first, because begin() of an empty list cannot be read.
  float result = *values.begin();
  for (float v : values) result = Min(result, v);
  return result;
}
int Mathf::Min(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int result = *values.begin();
  for (int v : values) result = Min(result, v);
  return result;
}
float Mathf::Max(std::initializer_list<float> values) {
  if (values.size() == 0) return 0;
  float result = *values.begin();
  for (float v : values) result = Max(result, v);
  return result;
}
int Mathf::Max(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int result = *values.begin();
  for (int v : values) result = Max(result, v);
  return result;
}

float Mathf::Round(float f) { return static_cast<float>(RoundHalfToEven(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }
// Rounding and the range test both happen in double, so a result too large for int reaches
// TruncToInt intact and becomes the minimum.
int Mathf::RoundToInt(float f) { return TruncToInt(RoundHalfToEven(f)); }
int Mathf::FloorToInt(float f) { return TruncToInt(std::floor(static_cast<double>(f))); }
int Mathf::CeilToInt(float f) { return TruncToInt(std::ceil(static_cast<double>(f))); }

int32_t Mathf::TruncToInt(float f) { return TruncToInt(static_cast<double>(f)); }

int32_t Mathf::TruncToInt(double d) {
  // The negated test also catches NaN.
  if (!(d > -2147483649.0 && d < 2147483648.0)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

int64_t Mathf::TruncToLong(double d) {
  // The lower bound is inclusive here, unlike in TruncToInt: doubles of this size lie more than 1
  // apart, so no fraction just below the minimum exists that would truncate into range.
  if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
    return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// NaN fails both tests and is returned as it is, which carries through Clamp01 to the functions
// using it.
float Mathf::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Works for a descending range too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
float Mathf::InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

// Takes the short way round but does not wrap the result: from 350 to 10 at 0.5 the delta is 20,
// giving 360 rather than 0.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // This cubic has zero slope at 0 and 1, so motion eases in and out: t = 0.25 becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Returning target itself once it is within reach prevents overshoot and rounding drift. A
// negative maxDelta steps away from target: from 0 toward 10 by -3 gives -3.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aims at current + delta so the step goes the short way: from 350 toward 10 by 5, the goal is
  // 370 and the result 355.
  return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, about 0.001 around 1000. The Epsilon term
  // matters near zero: for two zeros the relative part is 0, and the strict comparison would fail
  // without it.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
  // Floor makes negative input wrap upward: -30 with length 360 gives 330. The clamp absorbs
  // rounding that would land just outside the range.
  return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  // One period is there and back, hence twice the length: with length 3, t = 4 stays 4 and gives 3
  // - 1 = 2.
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Above half a turn the other direction is shorter: from 10 to 350 the wrapped 340 becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // The floor keeps the division below finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  // A cheap fit of exp(-omega * dt), good for the frame steps it sees.
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  // Limits speed by limiting the distance the spring sees: maxSpeed 10 and smoothTime 0.5 allow a
  // change of 5.
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  // The working target moves with the clamped change; originalTarget is kept for the overshoot
  // test.
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the real target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    // Reached when rising and above the target, or when not rising and at or below it.
    output = originalTarget;
    currentVelocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime) {
  // An infinite maxSpeed makes maxChange infinite, so change is never cut.
  return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, Time::deltaTime());
}

}  // namespace engine
