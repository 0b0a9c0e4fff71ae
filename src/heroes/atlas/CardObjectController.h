#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/Card.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}  // namespace engine
namespace perks {
class CardSelectController;
}
namespace progression {
class StarsPanelController;
}
namespace ui {
class HeroInfoTooltip;
}

namespace heroes {

// One atlas card view: its picture ("Icon"), or the closed picture ("Closed") while the card is
// closed or has no icon, the marker of an open card not known yet ("ImageHower"), the regular and
// rare frames, its tooltip, its highlight ("Select") and for boss cards the star score ("Score").
class CardObjectController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // The card shown and the store prefix of its kind; the card outlives the view (a database's).
  void Init(const core::Card& card, std::string prefix);
  // Shows the card's state held by the atlas: closed, open (icon, name, marker) or known (icon,
  // name, descriptions); rare open and known cards wear the rare frame. A state outside the three
  // is logged and shown closed.
  void UpdateCard();

  // An empty sprite shows the closed picture.
  void SetIcon(const std::string& sprite);
  // Closed shows the closed picture; open the icon and the marker; known the icon alone.
  void SetIcon(const std::string& sprite, core::CardState state);
  void ShowScore(int score);

  // The pad's selection: highlight with its frame, and the tooltip at once.
  void ActivateByGamepad();
  void DeactivateByGamepad();

  ui::HeroInfoTooltip& tooltip() const { return *tooltip_; }
  engine::Image* icon() const { return icon_.get(); }
  const core::Card* card() const { return card_; }
  const std::string& prefix() const { return prefix_; }
  const perks::CardSelectController* cardSelectController() const { return cardSelectController_.get(); }
  bool isClosedShown() const;
  bool isScoreShown() const;
  bool isMarkerShown() const;
  bool isRareFrameShown() const;
  bool isRegularFrameShown() const;
  const progression::StarsPanelController* score() const { return score_.get(); }

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::GameObject> closed_;
  engine::Ref<engine::GameObject> imageHower_;
  engine::Ref<progression::StarsPanelController> score_;
  engine::Ref<engine::GameObject> regularFrame_;
  engine::Ref<engine::GameObject> rareFrame_;
  engine::Ref<perks::CardSelectController> cardSelectController_;
  engine::Ref<ui::HeroInfoTooltip> tooltip_;
  const core::Card* card_ = nullptr;
  std::string prefix_;
};

}  // namespace heroes
