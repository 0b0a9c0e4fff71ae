#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class WidgetTable;
}
namespace ui {
class HeroInfoTooltip;
}

namespace perks {

// One perk of the hero perks list: its icon in a rare or regular frame, and its tooltip.
class PerkUIElement final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void SetIcon(const std::string& sprite);
  // Terms.
  void SetTooltip(const std::string& name, const std::string& description, bool isRare);
  void SetFrame(bool isRare);
  // By pointer the background shows; by gamepad the frame and the tooltip at once.
  void Select(bool isGamepad);
  void Deselect();

  engine::Image* icon() const { return icon_.get(); }
  engine::GameObject* regularFrame() const { return regularFrame_.get(); }
  engine::GameObject* rareFrame() const { return rareFrame_.get(); }
  engine::GameObject* frame() const { return frame_.get(); }
  engine::CanvasGroup* bgCnvsGrp() const { return bgCnvsGrp_.get(); }
  ui::HeroInfoTooltip* tooltip() const { return tooltip_.get(); }

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::GameObject> frame_;
  engine::Ref<engine::CanvasGroup> bgCnvsGrp_;
  engine::Ref<engine::GameObject> regularFrame_;
  engine::Ref<engine::GameObject> rareFrame_;
  engine::Ref<ui::HeroInfoTooltip> tooltip_;
};

}  // namespace perks
