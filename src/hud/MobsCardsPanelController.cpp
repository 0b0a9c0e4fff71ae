/*
 * Builds the card tiles under the content object. Start takes the default database if Setup gave
 * none, then builds at once in the citadel scene or else subscribes to the card load event. Each
 * build clears the old tiles and reads the card states anew, so UpdateCards can be called again
 * after a change.
 */
#include "src/hud/MobsCardsPanelController.h"

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/BossCard.h"
#include "src/core/data/Card.h"
#include "src/core/data/CardsDataBase.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/AtlasEvents.h"
#include "src/heroes/atlas/CardObjectController.h"
#include "src/net/connection/RegionConnectionController.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace hud {

void MobsCardsPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &MobsCardsPanelController::canvasGroup_);
  t.Widget("Frame/Content", &MobsCardsPanelController::content_);
}

void MobsCardsPanelController::Setup(const core::CardsDataBase& cardsDb, std::string prefix, bool isNeedScorePanel) {
  // Only the address is kept, so the database must outlive this panel.
  cardsDb_ = &cardsDb;
  prefix_ = std::move(prefix);
  isNeedScorePanel_ = isNeedScorePanel;
}

// Falls back to the panel's own object when no content widget is bound.
engine::GameObject& MobsCardsPanelController::content() const { return content_ ? *content_ : gameObject(); }

void MobsCardsPanelController::Start() {
  if (!cardsDb_) Setup(core::CardsDataBase::Mobs(), heroes::AtlasController::mobsPrefix, false);
  if (engine::SceneManager::Get().GetActiveScene().name == net::RegionConnectionController::kCitadelScene) {
    UpdateCards();
    return;
  }
  subs_.Add<core::CardsEndLoadEvent>(this, &MobsCardsPanelController::OnCardsEndLoad);
}

void MobsCardsPanelController::OnCardsEndLoad(core::CardsEndLoadEventArgs* const&) { UpdateCards(); }

void MobsCardsPanelController::ClearCards() {
  engine::Transform& parent = content().transform();
  for (int i = 0; i < parent.childCount(); ++i) engine::Destroy(parent.GetChild(i).gameObject());
}

void MobsCardsPanelController::UpdateCards() {
  ClearCards();
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  for (const auto& card : cardsDb_->cards) {
    engine::GameObject* tile = engine::Layouts::Instantiate(kCardTemplate, &content().transform());
    auto* view = tile ? tile->GetComponent<heroes::CardObjectController>() : nullptr;
    // One failed tile ends the whole build: all tiles come from the same template.
    if (!view) {
      engine::Log::Error("MobsCardsPanelController: the card layout makes no card");
      return;
    }
    // The atlas is asked by prefix plus card name. Without an atlas the state is 0.
    const int state = atlas ? atlas->GetCardState(prefix_ + card->name) : 0;
    ui::HeroInfoTooltip& tooltip = view->tooltip();
    // A card not yet known gets only a header and an icon; the description and score steps are
    // skipped.
    if (state != static_cast<int>(core::CardState::known)) {
      tooltip.SetHeaderLocalizationKey("tkUnknownCard");
      view->SetIcon("");
      continue;
    }
    tooltip.SetHeaderLocalizationKey(card->cardName);
    tooltip.SetTooltipLocalizationKey(card->casrdDescription);
    view->SetIcon(card->icon);
    if (!isNeedScorePanel_) continue;
    // The list holds base cards, so the cast finds out at run time whether this one has a score.
    // Another kind is logged but keeps its tile, and the loop goes on.
    if (const auto* boss = dynamic_cast<const core::BossCard*>(card.get())) {
      view->ShowScore(atlas->GetBossCardBestScore(*boss));
    } else {
      engine::Log::Error("MobsCardsPanelController: " + card->name + " is no boss card and has no score");
    }
  }
}

}  // namespace hud
