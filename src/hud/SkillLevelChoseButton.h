#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class WidgetTable;
}

namespace hud {

// The skill level panel's cell of the main skill on its improve button: what would be improved,
// or why nothing can be. A cell that cannot be used takes no gamepad focus.
class SkillLevelChoseButton final : public engine::Component {
 public:
  static constexpr const char* kNothingToImprove = "Nothing to improve";
  static constexpr const char* kImprovedToMaximum = "Improved to maximum";

  static void BindWidgets(engine::WidgetTable& t);

  void ResetHighlights();
  void SetTitle(const std::string& term);
  void SetImage(const std::string& sprite);
  void SetDescription(const std::string& term);
  void SetMaxLevelDescription();
  void SetEmptySkill();
  // Gamepad focus: only a usable cell lights up, with a sound.
  void Select();
  void Deselect();
  // Gamepad confirm: the button's click.
  void Use();
  bool CanUse() const { return canUse_; }

  const std::string& title() const;
  const std::string& description() const;
  bool isSelected() const;

 private:
  void SetCover(bool covered);

  bool canUse_ = true;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::GameObject> selectingBg_;
  engine::Ref<engine::GameObject> blackHower_;
  engine::Ref<engine::GameObject> imageFrame_;
  engine::Ref<engine::Button> button_;
};

}  // namespace hud
