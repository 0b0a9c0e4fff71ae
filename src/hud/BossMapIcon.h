#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// A boss place on the mini-map: its name, and a cross once the boss is passed.
class BossMapIcon final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void SetName(const std::string& name);
  void SetPassed();

  bool isPassed() const;

 private:
  engine::Ref<engine::Text> bossName_;
  engine::Ref<engine::GameObject> crossImage_;
};

}  // namespace hud
