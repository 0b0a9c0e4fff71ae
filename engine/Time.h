#pragma once
#include <cstdint>

namespace engine {

// One context's clock, advanced only by the frame loop: every time the game reads comes from it.
struct TimeState {
  double time = 0;                 // scaled game time of this frame
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

// The current context's clock, read the way game code expects.
struct Time {
  static float deltaTime();       // the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void set_fixedDeltaTime(float seconds);
  static float time();  // the fixed step's time inside FixedUpdate
  static double timeAsDouble();
  static float unscaledTime();
  static float fixedTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static std::int64_t frameCount();
  static float timeScale();
  static void set_timeScale(float scale);  // negative scales are refused (logged)
  static float maximumDeltaTime();
  static void set_maximumDeltaTime(float seconds);
};

// A monotonic stopwatch on the current context's real-time clock, with millisecond resolution.
class Stopwatch {
 public:
  static Stopwatch StartNew();
  void Start();
  void Stop();
  void Reset();
  void Restart();
  bool isRunning() const { return running_; }
  std::int64_t ElapsedMilliseconds() const;
  double ElapsedSeconds() const;

 private:
  double Now() const;
  double startedAt_ = 0;
  double accumulated_ = 0;
  bool running_ = false;
};

}  // namespace engine
