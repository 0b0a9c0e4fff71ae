#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroConfig;
struct HeroData;
}  // namespace player
namespace ui {
class SButton;
class WindowUIAnimation;
}  // namespace ui

namespace heroes {

class HeroInfoPerkSlot;
class HeroStats;

// A hero's card, opened from the rewards that grant a hero: its picture, its name in its quality's
// colour, its stats, its two perks and, for a hero not owned, how it is unlocked; its try button
// starts a training run with the hero.
class HeroInfo final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const;
  player::HeroData* heroData() const { return heroData_; }
  engine::Image* heroImage() const { return heroImage_.get(); }
  engine::Text* heroName() const { return heroName_.get(); }
  engine::GameObject* locker() const { return locker_.get(); }
  engine::Text* conditionText() const { return conditionText_.get(); }
  HeroInfoPerkSlot* perkSlot1() const { return perkSlot1_.get(); }
  HeroInfoPerkSlot* perkSlot2() const { return perkSlot2_.get(); }
  HeroStats* heroStats() const { return heroStats_.get(); }
  ui::SButton* tryButton() const { return tryButton_.get(); }

  // "<color=#RRGGBB>" + the localised name + "</color>", in the colour of the hero's quality.
  static std::string ColoredName(const player::HeroConfig& config);

 private:
  void OnHeroInfoClick(const player::HeroConfig* const& heroConfig);
  void Fill();
  void OnCloseClick();
  void OnTryClick();
  void OnLanguageChange();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Image> heroImage_;
  engine::Ref<engine::Text> heroName_;
  engine::Ref<HeroInfoPerkSlot> perkSlot1_;
  engine::Ref<HeroInfoPerkSlot> perkSlot2_;
  engine::Ref<HeroStats> heroStats_;
  engine::Ref<engine::GameObject> locker_;
  engine::Ref<engine::Text> conditionText_;
  engine::Ref<ui::SButton> tryButton_;
  const player::HeroConfig* heroConfig_ = nullptr;
  player::HeroData* heroData_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace heroes
