#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// The bonus slot's tooltip: the token cost of one bonus reward.
class BattlePassBonusSlotTooltip final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

 private:
  void SetText();

  engine::Ref<engine::Text> description_;
  core::Subscriptions subs_;
};

}  // namespace progression
