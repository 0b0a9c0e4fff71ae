#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace shop {

// The free reward slot's picture: gold, crystals or the chest.
class FreeRewardImages final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void ShowGold() { Show(true, false, false); }
  void ShowCrystals() { Show(false, true, false); }
  void ShowChest() { Show(false, false, true); }

  // "gold", "crystals", "chest" or "" for the picture shown.
  std::string shown() const;

 private:
  void Show(bool gold, bool crystals, bool chest);

  engine::Ref<engine::GameObject> gold_;
  engine::Ref<engine::GameObject> crystals_;
  engine::Ref<engine::GameObject> chest_;
};

}  // namespace shop
