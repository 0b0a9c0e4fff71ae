#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct DamageDealEventArgs;
}

namespace skills {

// The hero's second, slower resource that pays for ultimate skills: it regenerates in steps while
// the hero's owner keeps dealing damage, and it flags a running ultimate.
class SkillResource final : public engine::Component {
 public:
  // The authored numbers; the value starts at startValue.
  void SetValues(float startValue, float maxValue, float changeTime, float valueResource, float noDamageTime);

  float curValue() const { return curValue_; }
  // Clamped to 0 and the maximum.
  void set_curValue(float value);
  void ReduceValue(int amount) { set_curValue(curValue_ - static_cast<float>(amount)); }
  float maxValue() const { return maxValue_; }
  float AdditionalValueResource() const { return additionalValueResource_; }
  void SetAdditionalValueResource(float value) { additionalValueResource_ = value; }
  bool UltIsActive() const { return ultIsActive_; }
  // Runs the matching callback.
  void SetUltIsActive(bool active);
  void SetOnUltActivate(std::function<void()> callback) { onUltActivate_ = std::move(callback); }
  void SetOnUltStop(std::function<void()> callback) { onUltStop_ = std::move(callback); }
  bool isUpdating() const { return isUpdating_; }

  void Awake() override;
  void OnDestroy() override;

  void StartUpdateValues();

 private:
  void OnDamageDeal(core::DamageDealEventArgs* const& args);
  engine::Routine UpdateValues();

  float startValue_ = 0;
  float maxValue_ = 0;
  float changeTime_ = 1;
  float valueResource_ = 0;
  float noDamageTime_ = 0;
  float additionalValueResource_ = 0;
  bool ultIsActive_ = false;
  std::function<void()> onUltActivate_;
  std::function<void()> onUltStop_;
  // Nothing regenerates before the first damage.
  float startTime_ = -3.4028235e38f;
  bool isUpdating_ = false;
  float curValue_ = 0;
  core::Subscriptions subs_;
};

}  // namespace skills
