#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class LocalizedText;
class Transform;
class WidgetTable;
}  // namespace engine

namespace perks {
struct GenetatedHero;
}

namespace items {

class HeroClassPanel;
class HeroNameInfoPanelController;
class StartPerkInfoPanelController;

// The shown hero's name, description and trait, with a row per start perk it brings.
class HeroInfoPanelController final : public engine::Component {
 public:
  static constexpr const char* startPerkInfoPanel = "StartPerkInfoPanel";

  static void BindWidgets(engine::WidgetTable& t);
  // The cached instance, else the scene's one.
  static HeroInfoPanelController* Get();

  void UpdateHeroInfo(const perks::GenetatedHero& hero);
  void Show();
  void Hide();
  const std::vector<StartPerkInfoPanelController*>& GetCurPerks() const { return perks_; }

 private:
  engine::Ref<HeroNameInfoPanelController> heroNameLoc_;
  engine::Ref<engine::LocalizedText> heroDescriptionLoc_;
  engine::Ref<HeroClassPanel> trait_;
  engine::Ref<engine::Transform> perkPanel_;
  engine::Ref<engine::CanvasGroup> cnvsGrp_;
  std::vector<StartPerkInfoPanelController*> perks_;
};

}  // namespace items
