#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace settings {

// The training dummy's read-out: time of the current count, damage dealt and damage per second,
// each field the translated label, a space and the number.
class TrainigDummyUI final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Terms of the three labels; the scene may set others.
  void SetTerms(std::string timeTk, std::string damageTk, std::string dpsTk);

  void Awake() override;
  void OnDestroy() override;

  void UpdateDamageUI(int damage);
  void UpdateTimeUI(float seconds);
  void UpdateDPSUI(float dps);

  const engine::Text* timeText() const { return timeText_.get(); }
  const engine::Text* damageText() const { return damageText_.get(); }
  const engine::Text* dpsText() const { return dpsText_.get(); }

 private:
  void RewriteAll();
  static void Write(const engine::Ref<engine::Text>& field, const std::string& term, float value);

  engine::Ref<engine::Text> timeText_, damageText_, dpsText_;
  std::string timeTk_ = "trainingDummyTimeTk";
  std::string damageTk_ = "trainingDummyDamageTk";
  std::string dpsTk_ = "trainingDummyDpsTk";
  float totalDmg_ = 0;
  float curTime_ = 0;
  float dps_ = 0;
  core::Subscriptions subs_;
};

}  // namespace settings
