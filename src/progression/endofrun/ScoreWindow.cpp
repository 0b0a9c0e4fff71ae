/*
 * Fills the fight's scoreboard whenever the window is enabled. OnEnable copies each room player's
 * name, kills and deaths into a local list, ranks it with SortPlayers and writes it to the three
 * rows. Nothing is kept between showings, so a change in the room appears at the next enabling.
 */
#include "src/progression/endofrun/ScoreWindow.h"

#include <algorithm>

#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/progression/endofrun/PlayerLabels.h"

namespace progression {

void ScoreWindow::SortPlayers(std::vector<PlayerScore>& players) {
  std::stable_sort(players.begin(), players.end(), [](const PlayerScore& a, const PlayerScore& b) {
    if (a.kills != b.kills) return a.kills > b.kills;
    if (a.deaths != b.deaths) return a.deaths < b.deaths;
    // Descending, so "Zed" stands above "Amy" on equal kills and deaths; full ties keep the room's
    // order.
    return a.name > b.name;
  });
}

void ScoreWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("rows/row0", &ScoreWindow::row0_);
  t.Widget("rows/row1", &ScoreWindow::row1_);
  t.Widget("rows/row2", &ScoreWindow::row2_);
}

void ScoreWindow::OnEnable() {
  std::vector<PlayerScore> players;
  for (const realtime::RoomPlayer& player : realtime::RealtimeClient::Get().players()) {
    players.push_back({player.nickName, net::PhotonPlayerExtensions::Get<int>(&player, net::PlayerProperty::Kills),
                       net::PhotonPlayerExtensions::Get<int>(&player, net::PlayerProperty::Dies), player.isLocal});
  }
  SortPlayers(players);
  PlayerLabels* rows[] = {row0_.get(), row1_.get(), row2_.get()};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    // An unbound row is skipped, and its rank is not passed on to the next row.
    if (!rows[i]) continue;
    if (i < players.size()) {
      rows[i]->Show(players[i].name, players[i].kills, players[i].deaths, players[i].isLocal);
    } else {
      // Fewer players than rows: wipe what an earlier showing left. With more than three, the
      // lowest ranks get no row.
      rows[i]->Clear();
    }
  }
}

}  // namespace progression
