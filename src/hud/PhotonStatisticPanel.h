#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/net/master/MasterChanger.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace hud {

class PhotonStatisticRow;

// The developer overlay of the room's network reports, one row per player for the first kRows
// players of the master changer's table, which feeds it every frame while it exists. Hidden until
// toggled.
class PhotonStatisticPanel final : public engine::Component {
 public:
  static constexpr int kRows = 3;

  static void BindWidgets(engine::WidgetTable& t);
  // None while the overlay does not exist.
  static PhotonStatisticPanel* Get();

  // Empties the rows, then fills one per record in table order; a record beyond the last row is not shown.
  void UpdatePlayerStats(const net::MasterChanger::StatsTable& stats);
  void Toggle();
  bool isShown() const;
  const PhotonStatisticRow* row(int index) const;

 private:
  void Awake() override;
  std::array<engine::Ref<PhotonStatisticRow>, kRows> Rows() const { return {row1_, row2_, row3_}; }

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<PhotonStatisticRow> row1_;
  engine::Ref<PhotonStatisticRow> row2_;
  engine::Ref<PhotonStatisticRow> row3_;
};

}  // namespace hud
