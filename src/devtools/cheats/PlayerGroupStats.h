/*
 * Holds the texts of one party line and hands them to whoever fills them; the class itself never
 * writes to them.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace devtools {

// One party member's line of the party statistics view.
class PlayerGroupStats final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The accessors give out bare pointers to texts set through BindWidgets, so they are of use only
  // after binding.
  engine::Text* playerName() const { return playerName_.get(); }
  engine::Text* isLeader() const { return isLeader_.get(); }
  engine::Text* mapsData() const { return mapsData_.get(); }
  engine::Text* heroStatsData() const { return heroStatsData_.get(); }

 private:
  engine::Ref<engine::Text> playerName_;
  engine::Ref<engine::Text> isLeader_;
  engine::Ref<engine::Text> mapsData_;
  engine::Ref<engine::Text> heroStatsData_;
};

}  // namespace devtools
