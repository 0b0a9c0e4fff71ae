#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Transform;
class WidgetTable;
}

namespace ui {
class CharacterWindowGamepadController;
}

namespace perks {

struct HeroPerkUIInfo;

// The hero stats window's list of the hero's perks, one entry per perk name, in the order they
// came; emptied when the hero leaves the room.
class HeroPerksPanel final : public engine::Component {
 public:
  static constexpr const char* kEntryLayout = "PerkUIElement";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // A name already listed only logs.
  void InstPerk(const HeroPerkUIInfo& info);
  void RemovePerk(const std::string& name);
  // The entry of that name term, or none.
  engine::GameObject* Find(const std::string& name) const;
  int count() const { return static_cast<int>(curPerks_.size()); }
  // The list's pad navigator, which holds the same entries.
  ui::CharacterWindowGamepadController* characterWindowGamepadController() const {
    return characterWindowGamepadController_.get();
  }

 private:
  void OnPlayerLeftRoom();

  engine::Ref<engine::Transform> perkPanelTransform_;
  engine::Ref<ui::CharacterWindowGamepadController> characterWindowGamepadController_;
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> curPerks_;
  core::Subscriptions subs_;
};

}  // namespace perks
