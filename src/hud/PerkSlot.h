#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/hud/PopIn.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Sequence;
class Transform;
class WidgetTable;
}
namespace ui {
class PopupAnimation;
}

namespace hud {

// One perk taken this run in the pause window: its icon, and its description that a tap pops up.
class PerkSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void SetImage(const std::string& sprite);
  void SetDescription(const std::string& term);
  void Hide();
  // Pops the slot in; a running one is replaced.
  void PlayAnimation();
  float GetAnimationTime() const { return look_.time; }
  const std::string& GetSprite() const;
  // The term its description shows; empty before one is set.
  std::string descriptionTerm() const;

 private:
  void OnClick();

  PopInLook look_;
  float scale_ = 1;
  std::shared_ptr<engine::Sequence> animation_;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Transform> content_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> description_;
  engine::Ref<ui::PopupAnimation> popupAnimation_;
};

}  // namespace hud
