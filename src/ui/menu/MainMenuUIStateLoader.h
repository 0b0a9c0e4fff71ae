#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace offers {
struct HeroSkinOfferData;
}

namespace ui {

// Reopens, after a run, the menu screen the player left from: the try buttons and mode starts save
// a screen key, and once the menu's saved-run check is done this replays the clicks that open it.
// The saved screen lives for the client's life and is restored at most once.
class MainMenuUIStateLoader final : public engine::Component {
 public:
  static constexpr const char* HERO_SKIN_OFFER_WINDOW = "heroSkinOfferWindow";
  static constexpr const char* SELECT_HERO_PANEL_SCREEN = "selectheroPanelScreen";
  static constexpr const char* HERO_UNLOCK_OFFER_PANEL = "heroUnlockOfferPanel";
  static constexpr const char* BATTLEPASS_HERO_SKIN_PANEL = "battlePassHeroSkinPanel";
  static constexpr const char* HEROICPASS_HERO_SKIN_PANEL = "heroicPassHeroSkinPanel";
  static constexpr const char* BATTLEPASS_HERO_PANEL = "battlePassHeroPanel";
  static constexpr const char* NINJA_OFFER_WINDOW = "ninjaOfferWindow";
  static constexpr const char* HEROIC_PASS_WINDOW = "heroicPassWindow";
  static constexpr const char* GAME_EVENTS_LIST_WINDOW = "trialsWindow";
  static constexpr const char* EXPEDITION_WINDOW = "expeditionWindow";

  // Each setter replaces whatever was saved before. Heroes are kept by name and looked up again
  // when the screen reopens.
  static void SetGameEventsListWindow();
  // The expedition window opens again after an expedition run.
  static void SetExpeditionWindow();
  // The heroic pass window comes with the event modes; until then its key is kept and cleared only.
  static void SetHeroicPassWindow();
  static void SetNinjaOfferWindow();
  static void SetHeroSkinOfferWindow(const offers::HeroSkinOfferData& offer);
  static void SetBattlePassHeroInfoPanel(const std::string& heroName, const std::string& skinName);
  static void SetBattlePassSkinInfoPanel(const std::string& heroName, const std::string& skinName, int slotNumber);
  static void SetHeroicPassSkinInfoPanel(const std::string& heroName, const std::string& skinName, int slotNumber);
  static void SetHeroUnlockOfferPanel();
  static void SetSelectHeroPanelScreen(const std::string& heroName);
  // True while a screen waits to be reopened; pop-up offers and the tutorial stay away meanwhile.
  static bool IsActiveScreenExists();
  static const std::string& savedScreen();
  static const std::string& selectedHero();
  static const std::string& skinName();

  void Awake() override;

 private:
  void OnContinuePlayPanelChecked();
  engine::Routine Restore();

  core::Subscriptions subs_;
};

}  // namespace ui
