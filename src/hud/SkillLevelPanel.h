#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class WidgetTable;
}
namespace items {
class SkillLevel;
}
namespace skills {
class SkillController;
}

namespace hud {

class SkillLevelChoseButton;

// The window an inventory item opens to offer one improvement: raise the level of the own hero's
// main skill, or learn a random skill instead. The item's owner says what each choice costs; a
// showing needs its choices set again, and closing runs neither.
class SkillLevelPanel final : public engine::Component {
 public:
  using Choice = std::function<void(int inventorySlotID)>;
  static constexpr const char* kApplySound = "LearnNewSpell";
  static constexpr const char* kApplyFx = "SkillImproveFx";
  static constexpr float kApplyFxSeconds = 3.0f;

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's panel, or none.
  static SkillLevelPanel* Get();

  void Awake() override;
  void OnDestroy() override;

  void SetInventorySlotID(int slotID) { inventorySlotID_ = slotID; }
  void SetChoseActions(Choice onLearnRandomSkill, Choice onIncreaseSkillLevel);
  // The main skill's cell: what would be improved, at its maximum, or nothing.
  void PrepareChosePanel();
  void Show();
  void Hide();
  bool isOpen() const { return isOpen_; }

  void OnIncreaseSkillLevel();
  void OnLearRandomSkill();

  SkillLevelChoseButton* chooser() const { return skillLevelChoseButton_.get(); }
  engine::Button* increaseButton() const { return increaseSkillLevelButton_.get(); }

 private:
  // Taken from the own hero once it exists.
  bool TakeHero();

  bool isOpen_ = false;
  int inventorySlotID_ = -1;
  Choice onLearnRandomSkill_;
  Choice onIncreaseSkillLevel_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Button> increaseSkillLevelButton_;
  engine::Ref<SkillLevelChoseButton> skillLevelChoseButton_;
  engine::Ref<items::SkillLevel> skillLevel_;
  engine::Ref<skills::SkillController> skillController_;
};

}  // namespace hud
