#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace hud {

// One star of the boss score panel: its gold star lights once the grade reaches it.
class BossStatisticStarController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void ShowStar();
  void ResetStar();
  bool isLit() const;

 private:
  engine::Ref<engine::GameObject> goldStar_;
};

}  // namespace hud
