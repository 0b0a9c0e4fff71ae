#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace ui {

// Reopens, after a run, the menu screen the player left from: the try buttons and mode starts save
// a screen key, and once the menu's saved-run check is done this replays the clicks that open it.
// The saved screen lives for the client's life and is restored at most once.
class MainMenuUIStateLoader final : public engine::Component {
 public:
  static constexpr const char* SELECT_HERO_PANEL_SCREEN = "selectheroPanelScreen";
  static constexpr const char* NINJA_OFFER_WINDOW = "ninjaOfferWindow";
  static constexpr const char* GAME_EVENTS_LIST_WINDOW = "trialsWindow";
  static constexpr const char* BATTLE_PASS_HERO_PANEL = "battlePassHeroPanel";

  // Each setter replaces whatever was saved before.
  static void SetGameEventsListWindow();
  static void SetNinjaOfferWindow();
  static void SetSelectHeroPanelScreen(const std::string& heroName);
  // The hero card's try button: the card of that hero, tried in that skin.
  static void SetBattlePassHeroInfoPanel(const std::string& heroName, const std::string& skinName);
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
