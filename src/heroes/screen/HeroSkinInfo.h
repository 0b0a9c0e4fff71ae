#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroConfig;
}
namespace ui {
class WindowUIAnimation;
}

namespace heroes {

struct HeroSkinInfoRequest;

// A pass reward's skin: its quality, what it brings, its name and the tier it comes after, its model
// on the menu's hero stand while the window is open, and a try in a training run.
class HeroSkinInfo final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  void OnCloseClick();
  void OnTryClick();
  bool shown() const;
  engine::Text* titleText() const { return titleText_.get(); }
  engine::Text* descriptionText() const { return descriptionText_.get(); }
  engine::Text* conditionText() const { return conditionText_.get(); }

 private:
  void OnHeroSkinInfoClick(const HeroSkinInfoRequest& request);

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Text> titleText_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::Text> skinNameText_;
  engine::Ref<engine::Text> conditionText_;
  engine::Ref<engine::GameObject> tryButton_;
  int slotNumber_ = 0;
  // The catalogue's: the roster's records may be rebuilt while the window is open.
  const player::HeroConfig* hero_ = nullptr;
  std::string skinName_;
  std::string windowName_;
  core::Subscriptions subs_;
};

}  // namespace heroes
