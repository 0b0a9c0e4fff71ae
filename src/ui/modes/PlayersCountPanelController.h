#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Dropdown;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

class PlayersCountButton;

// The menu's choice of how many players the room search looks for: the authored options from the
// smallest count offered up, each a term; picking one sets the searched room's size. A party is
// offered its own size up, and the chooser greys and locks while it offers a single count.
class PlayersCountPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Offers the options from defaultPlayersCount up, picks the first and sets the search's size.
  void SetDefaultButtonsPosition();
  // The search's room size: the first offered count plus the picked option's index.
  void SetMaxPlayers();
  void SetButtonsByPlayersCount(int count);

  int minPlayersCount() const { return minPlayersCount_; }
  engine::Dropdown* dropDown() const { return dropDown_.get(); }
  PlayersCountButton* button() const { return button_.get(); }

 private:
  void Translate();
  void OnGroupChange();

  engine::Ref<engine::Dropdown> dropDown_;
  engine::Ref<engine::Text> caption_;
  engine::Ref<PlayersCountButton> button_;
  std::vector<std::string> shownTerms_;
  int defaultPlayersCount_ = 1;
  int minPlayersCount_ = 0;
  std::uint64_t languageListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
