#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle emitter as observable state: it emits emissionRate particles a second that live
// startLifetime seconds, for duration seconds (or on and on when it loops). Its size follows its
// transform's scale. Play and Stop reach the particle systems under it too unless told otherwise.
class ParticleSystem : public Component {
 public:
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);

  // Emitting, or live particles left.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_ && emissionEnabled_; }
  bool isStopped() const { return !playing_; }
  int particleCount() const { return static_cast<int>(ages_.size()); }
  // Each live particle's age in seconds, oldest first.
  const std::vector<float>& particleAges() const { return ages_; }
  // Seconds since Play.
  float time() const { return time_; }

  bool emissionEnabled() const { return emissionEnabled_; }
  void set_emissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
  float emissionRate() const { return emissionRate_; }
  void set_emissionRate(float perSecond);
  float duration() const { return duration_; }
  void set_duration(float seconds);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  float startLifetime() const { return startLifetime_; }
  void set_startLifetime(float seconds);
  Color startColor() const { return startColor_; }
  void set_startColor(Color color) { startColor_ = color; }
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool play) { playOnAwake_ = play; }

  // The enabled particle systems of the current context, in enable order; the window draws these.
  static const std::vector<ParticleSystem*>& Active();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F f);

  std::vector<float> ages_;
  float time_ = 0;
  float pending_ = 0;  // fractional particles owed to the next frame
  float emissionRate_ = 10;
  float duration_ = 5;
  float startLifetime_ = 1;
  Color startColor_ = Color::white;
  bool loop_ = true;
  bool playOnAwake_ = true;
  bool emissionEnabled_ = true;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
