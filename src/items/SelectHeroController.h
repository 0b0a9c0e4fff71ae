#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace items {

// The hub's hero choice for a player who arrives without a hero: it rolls heroes, shows them and
// hands the selected one over.
class SelectHeroController final : public engine::Component {
 public:
  // The heroes offered by GenerateHeroes (authored).
  void set_heroes(std::vector<std::string> heroes) { heroes_ = std::move(heroes); }

  // Rolls the offered heroes and selects the first.
  void GenerateHeroes();
  // Opens the choice and publishes ChoseHeroWindowActivityEvent (true).
  void Show();
  // Closes it and publishes ChoseHeroWindowActivityEvent (false).
  void Hide();
  void Select(int index);
  // Hands the selected hero over as heroPicked; nothing before GenerateHeroes.
  void SetCurrentHero();

  bool isShown() const { return isShown_; }
  const std::vector<std::string>& rolledHeroes() const { return rolled_; }
  const std::string& heroPicked() const { return heroPicked_; }

 private:
  std::vector<std::string> heroes_;
  std::vector<std::string> rolled_;
  int selected_ = 0;
  bool isShown_ = false;
  std::string heroPicked_;
};

}  // namespace items
