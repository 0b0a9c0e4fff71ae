#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroData;
}
namespace shop {
struct HeroSkinUnlock;
}

namespace heroes {

// Shows a hero that became owned, or a new skin, until the player closes it.
class HeroUnlockPanel final : public engine::Component {
 public:
  // Run once when the presentation is closed, then cleared.
  static std::function<void()> onEnd;

  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }
  void Close();
  bool shown() const;

 private:
  void OnHeroUnlock(player::HeroData* const& hero);
  void OnSkinUnlock(const shop::HeroSkinUnlock& skin);
  void Show(const std::string& title, const std::string& name, const std::string& icon);

  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Image> icon_;
  core::Subscriptions subs_;
};

}  // namespace heroes
