#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class WidgetTable;
}

namespace progression {

// The battle pass window and the menu's button that opens it.
class BattlePassPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // Counts the games in which the buy panel may show, while it has never shown.
  static void UpdateBattlePassShowBuyPanelCounter();

  engine::GameObject* content() const { return content_.get(); }

  void Hide();

 private:
  void Open();

  engine::Ref<engine::GameObject> content_;
};

}  // namespace progression
