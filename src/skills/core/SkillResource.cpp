/*
 * Keeps a clamped value that grows in timed steps after the hero deals damage. A damage event sets
 * the start time and starts one coroutine, which adds a gain per step until the no-damage time has
 * passed since the last hit. Changes go through set_curValue, which also triggers the tutorial
 * hint.
 */
#include "src/skills/core/SkillResource.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "src/player/health/HealthEvents.h"
#include "src/run/GameManager.h"
#include "src/settings/tutorial/StartTooltipsController.h"

namespace skills {

namespace {
// The hub, whose first letter is the Cyrillic capital Es.
constexpr const char* kHubScene = "\xD0\xA1itadel";
}  // namespace

void SkillResource::SetValues(float startValue, float maxValue, float changeTime, float valueResource, float noDamageTime) {
  startValue_ = startValue;
  // Never below 0, because std::clamp in set_curValue needs an upper bound no smaller than the
  // lower. The maximum must also be stored before the start value is set, or the old one would cut
  // it.
  maxValue_ = std::max(0.0f, maxValue);
  changeTime_ = changeTime;
  valueResource_ = valueResource;
  noDamageTime_ = noDamageTime;
  set_curValue(startValue_);
}

void SkillResource::set_curValue(float value) {
  curValue_ = std::clamp(value, 0.0f, maxValue_);
  if (curValue_ < settings::StartTooltipsController::kUltHintValue) return;
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  if (!director || director->GetCurrentPlayer() != &gameObject()) return;
  if (settings::StartTooltipsController* hints = settings::StartTooltipsController::Get()) hints->ShowStartUltTooltip();
}

void SkillResource::SetUltIsActive(bool active) {
  ultIsActive_ = active;
  const std::function<void()>& callback = active ? onUltActivate_ : onUltStop_;
  if (callback) callback();
}

void SkillResource::Awake() { subs_.Add<core::DamageDealEvent>(this, &SkillResource::OnDamageDeal); }

void SkillResource::OnDestroy() { subs_.Clear(); }

void SkillResource::OnDamageDeal(core::DamageDealEventArgs* const& args) {
  // Hits by others don't count, and hits during an ultimate neither extend nor start the
  // regeneration.
  if (ultIsActive_ || args->attacker != &gameObject()) return;
  if (engine::SceneManager::Get().GetActiveScene().name == kHubScene) return;
  startTime_ = engine::Time::time();
  StartUpdateValues();
}

void SkillResource::StartUpdateValues() {
  // The flag keeps it to one loop; a second would double the gain per step.
  if (isUpdating_ || ultIsActive_) return;
  isUpdating_ = true;
  StartCoroutine(UpdateValues());
}

// Further damage only moves the start on; the last gain may come up to one step after the
// no-damage time ran out.
engine::Routine SkillResource::UpdateValues() {
  // With steps of 1, a no-damage time of 2.5 and a single hit at 10, gains come at about 11, 12
  // and 13: at 12 the limit of 12.5 isn't reached yet, so one more step runs.
  while (engine::Time::time() < startTime_ + noDamageTime_) {
    co_await engine::WaitForSeconds{changeTime_};
    set_curValue(curValue_ + valueResource_ + additionalValueResource_);
  }
  isUpdating_ = false;
}

}  // namespace skills
