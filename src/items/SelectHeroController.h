#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Transform;
class WidgetTable;
}

namespace effects {
class HeroSelectFxController;
}

namespace items {

// The hub's hero choice for a player who arrives without a hero: it rolls heroes, shows them as
// cards with the selected one's model on the hub's stand, glowing as it appears, and hands the
// selected one over when the player confirms.
class SelectHeroController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The heroes offered by GenerateHeroes, by their roster names.
  void set_heroes(std::vector<std::string> heroes) { heroes_ = std::move(heroes); }

  // Rolls the offered heroes and selects the first.
  void GenerateHeroes();
  // Opens the choice with a card per rolled hero and publishes ChoseHeroWindowActivityEvent (true).
  void Show();
  // Closes it and publishes ChoseHeroWindowActivityEvent (false).
  void Hide();
  void Select(int index);
  // Hands the selected hero over to the hero manager as heroPicked and makes it the roster's
  // current hero (OnHeroChooseEvent); nothing before GenerateHeroes.
  void SetCurrentHero();

  bool isShown() const { return isShown_; }
  int selected() const { return selected_; }
  const std::vector<std::string>& rolledHeroes() const { return rolled_; }

 private:
  // The confirm button: the hub takes the selected hero.
  void Confirm();
  void BuildCards();
  void ShowSelection();
  // The selected hero on the stand, with its glow.
  void ShowHeroModel();
  static effects::HeroSelectFxController* ShownModelFx();

  std::vector<std::string> heroes_;
  std::vector<std::string> rolled_;
  int selected_ = 0;
  bool isShown_ = false;
  engine::Ref<engine::GameObject> window_;
  engine::Ref<engine::Transform> cards_;
  std::vector<engine::Ref<engine::Image>> cardImages_;
};

}  // namespace items
