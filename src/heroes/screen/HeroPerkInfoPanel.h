/*
 * Declares the panel that listens for a perk choice and presents it. The two data pointers are the
 * state shared by its handlers: a click sets them, and filling or refilling reads them.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace perks {
class HeroStartPerk;
}
namespace player {
struct HeroData;
}
namespace ui {
class WindowUIAnimation;
}

namespace heroes {

struct HeroPerkChoice;

// One perk of a hero: its icon, name and its description at the hero's level of it.
class HeroPerkInfoPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const;
  engine::Text* perkNameText() const { return perkNameText_.get(); }
  engine::Text* perkDescriptionText() const { return perkDescriptionText_.get(); }

 private:
  void OnHeroInfoPerkSlotClick(const HeroPerkChoice& choice);
  // Needs heroData_ and perk_ to be non-null; both callers check this first.
  void Fill();
  void OnCloseClick();
  void OnLanguageChange();

  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Image> perkIcon_;
  engine::Ref<engine::Text> perkNameText_;
  engine::Ref<engine::Text> perkDescriptionText_;
  // Not owned here, and null until the first valid choice arrives. The pair is replaced together,
  // so the perk is always read against the hero it was chosen with.
  player::HeroData* heroData_ = nullptr;
  const perks::HeroStartPerk* perk_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace heroes
