/*
 * Fills one line of text widgets with a player's name and network figures, and can blank the whole
 * line again.
 */
#include "src/hud/PhotonStatisticRow.h"

#include "engine/Format.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/master/PlayerNetworkStats.h"

namespace hud {

void PhotonStatisticRow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Name", &PhotonStatisticRow::name_);
  t.Widget("Ping", &PhotonStatisticRow::ping_);
  t.Widget("Fps", &PhotonStatisticRow::fps_);
  t.Widget("Packets", &PhotonStatisticRow::packets_);
  t.Widget("TotalPackets", &PhotonStatisticRow::totalPackets_);
  t.Widget("Grade", &PhotonStatisticRow::grade_);
  t.Widget("Refused", &PhotonStatisticRow::refused_);
}

// Overwrites all seven texts, so nothing of the previously shown player remains. Label and number
// are joined without a separator: a label "Ping: " with ping 48 gives "Ping: 48", so any space has
// to be part of the translation.
void PhotonStatisticRow::Show(const std::string& playerName, const net::PlayerNetworkStats& stats, std::int64_t refusedCalls) {
  using engine::Localization;
  name_->set_text(playerName);
  ping_->set_text(Localization::Translate("tkPingLabel") + std::to_string(stats.ping));
  fps_->set_text(Localization::Translate("tkFpsLabel") + std::to_string(stats.fps));
  packets_->set_text(Localization::Translate("tkPacketsLostLabel") + std::to_string(stats.packetsLost));
  totalPackets_->set_text(Localization::Translate("tkTotalPacketsLostLabel") + std::to_string(stats.totalPacketsLost));
  grade_->set_text(Localization::Translate("tkGradeLabel") + engine::ToString(stats.grade));
  refused_->set_text(Localization::Translate("tkRefusedCallsLabel") + std::to_string(refusedCalls));
}

void PhotonStatisticRow::Clear() {
  // Label and value share one text, so blanking takes both away. A text added to Show has to be
  // listed here as well, or it keeps its old content after Clear.
  for (engine::Text* text : {name_.get(), ping_.get(), fps_.get(), packets_.get(), totalPackets_.get(), grade_.get(), refused_.get()}) {
    text->set_text("");
  }
}

}  // namespace hud
