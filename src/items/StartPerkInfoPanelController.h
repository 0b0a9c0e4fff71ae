#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class LocalizedText;
class WidgetTable;
}  // namespace engine

namespace ui {
class HeroInfoTooltip;
class StartPerkSelectController;
}  // namespace ui

namespace items {

// One start perk of the shown hero: its picture, name and description in a regular or rare frame,
// with the perk's tooltip.
class StartPerkInfoPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;

  // Name and description terms into the row and its tooltip.
  void SetTooltip(const std::string& nameTerm, const std::string& descriptionTerm, bool rare);
  void SetFrame(bool rare);
  void SetIcon(const std::string& sprite);
  // Gamepad focus: the highlight, then the tooltip at once.
  void Select();
  void Deselect();

  bool isRare() const;
  bool isSelected() const;
  const std::string& perkNameTerm() const;
  const std::string& iconSprite() const;
  ui::StartPerkSelectController* selectController() const { return selectController_.get(); }
  ui::HeroInfoTooltip* tooltip() const { return tooltip_; }

 private:
  engine::Ref<engine::GameObject> regularFrame_;
  engine::Ref<engine::GameObject> rareFrame_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::LocalizedText> perkName_;
  engine::Ref<engine::LocalizedText> description_;
  engine::Ref<ui::StartPerkSelectController> selectController_;
  ui::HeroInfoTooltip* tooltip_ = nullptr;
};

}  // namespace items
