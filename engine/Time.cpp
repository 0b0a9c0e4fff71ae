/*
 * Gives game code read and checked write access to the current context's clock, and builds a
 * stopwatch on top of it. Reads fetch the context's state anew, so switching contexts switches
 * clocks. The stopwatch stores finished stretches as a sum and adds the open stretch when asked.
 */
#include "engine/Time.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/Log.h"

namespace engine {

namespace {
TimeState& Clock() { return Current().time(); }
}  // namespace

float Time::deltaTime() {
  const TimeState& t = Clock();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }
void Time::set_fixedDeltaTime(float seconds) {
  // The negated test also refuses NaN, which fails every comparison; the old step then stays in
  // force.
  if (!(seconds > 0)) {
    Log::Error("Time.fixedDeltaTime must be positive");
    return;
  }
  Clock().fixedDeltaTime = seconds;
}
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
  const TimeState& t = Clock();
  return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return Clock().realtimeSinceStartup; }
std::int64_t Time::frameCount() { return Clock().frameCount; }
float Time::timeScale() { return Clock().timeScale; }
void Time::set_timeScale(float scale) {
  // Zero is accepted, while NaN fails the comparison and is refused like a negative scale.
  if (!(scale >= 0) || std::isinf(scale)) {
    Log::Error("Time.timeScale must be zero or positive");
    return;
  }
  Clock().timeScale = scale;
}
float Time::maximumDeltaTime() { return Clock().maximumDeltaTime; }
void Time::set_maximumDeltaTime(float seconds) {
  if (!(seconds > 0)) {
    Log::Error("Time.maximumDeltaTime must be positive");
    return;
  }
  Clock().maximumDeltaTime = seconds;
}

Stopwatch Stopwatch::StartNew() {
  Stopwatch s;
  s.Start();
  return s;
}
// This reads a stored clock value, so two calls between clock updates measure zero.
double Stopwatch::Now() const { return Clock().realtimeSinceStartup; }
void Stopwatch::Start() {
  // Starting a running watch keeps its first start, so no measured time is lost.
  if (running_) return;
  startedAt_ = Now();
  running_ = true;
}
void Stopwatch::Stop() {
  if (!running_) return;
  // Stretches add up: 2 s, a stop, then 3 s more gives 5 s.
  accumulated_ += Now() - startedAt_;
  running_ = false;
}
void Stopwatch::Reset() {
  accumulated_ = 0;
  running_ = false;
}
void Stopwatch::Restart() {
  Reset();
  Start();
}
double Stopwatch::ElapsedSeconds() const { return accumulated_ + (running_ ? Now() - startedAt_ : 0.0); }
std::int64_t Stopwatch::ElapsedMilliseconds() const {
  // The offset absorbs rounding: 4.9999999999 ms gives 5, not 4.
  return static_cast<std::int64_t>(std::floor(ElapsedSeconds() * 1000.0 + 1e-9));
}

}  // namespace engine
