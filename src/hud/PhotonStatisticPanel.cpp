/*
 * Shows per-player network figures by handing the records of a pushed-in table to three bound
 * rows. Each update blanks the rows and refills them in table order, looking up nicknames and
 * refused-call counts in the realtime client at that moment. Visibility lives only in the canvas
 * group's alpha, and updates do not check it.
 */
#include "src/hud/PhotonStatisticPanel.h"

#include <cstddef>
#include <string>

#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/hud/PhotonStatisticRow.h"

namespace hud {

void PhotonStatisticPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PhotonStatisticPanel::canvasGroup_);
  t.Widget("Rows/Row1", &PhotonStatisticPanel::row1_);
  t.Widget("Rows/Row2", &PhotonStatisticPanel::row2_);
  t.Widget("Rows/Row3", &PhotonStatisticPanel::row3_);
}

// A readout over the play field: it never takes the pointer, so the buttons under it stay usable.
void PhotonStatisticPanel::Awake() { canvasGroup_->set_blocksRaycasts(false); }

PhotonStatisticPanel* PhotonStatisticPanel::Get() { return engine::Singleton<PhotonStatisticPanel>::Get(); }

void PhotonStatisticPanel::UpdatePlayerStats(const net::MasterChanger::StatsTable& stats) {
  const std::array<engine::Ref<PhotonStatisticRow>, kRows> rows = Rows();
  for (const engine::Ref<PhotonStatisticRow>& row : rows) row->Clear();
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Both bounds count: 5 records stop at i = 3, and 1 record leaves the other two rows blank.
  for (std::size_t i = 0; i < stats.size() && i < rows.size(); ++i) {
    const auto& [actor, record] = stats[i];
    const realtime::RoomPlayer* player = client.FindPlayer(actor);
    // A player the client does not find is shown by actor number.
    rows[i]->Show(player ? player->nickName : std::to_string(actor), record, client.refusedCalls().from(actor));
  }
}

void PhotonStatisticPanel::Toggle() { canvasGroup_->set_alpha(isShown() ? 0.0f : 1.0f); }

bool PhotonStatisticPanel::isShown() const { return canvasGroup_->alpha() > 0; }

const PhotonStatisticRow* PhotonStatisticPanel::row(int index) const {
  // Checked before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= kRows) return nullptr;
  return Rows()[static_cast<std::size_t>(index)].get();
}

}  // namespace hud
