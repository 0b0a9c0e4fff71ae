#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class WidgetTable;
}

namespace progression {

class PlayerLabels;

// The fight's scoreboard: one row per player of the room, most kills first, the own row marked.
class ScoreWindow final : public engine::Component {
 public:
  struct PlayerScore {
    std::string name;
    int kills = 0;
    int deaths = 0;
    bool isLocal = false;
  };
  // More kills first; equal kills, fewer deaths first; then the names in descending order.
  static void SortPlayers(std::vector<PlayerScore>& players);

  static void BindWidgets(engine::WidgetTable& t);

  // Rebuilds the rows from the room's players each time the window shows.
  void OnEnable() override;

 private:
  engine::Ref<PlayerLabels> row0_;
  engine::Ref<PlayerLabels> row1_;
  engine::Ref<PlayerLabels> row2_;
};

}  // namespace progression
