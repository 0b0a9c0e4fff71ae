/*
 * Submits the player's score once and shows the ranked board. Show stores the result and asks for
 * the global table; the answer arrives in GotLeaderboard, which settles a free name, sends the
 * score, sorts the rows and rebuilds the list. After the first submission the name is fixed, and
 * further calls to Show only refresh the view. The panel is shown and hidden through its canvas
 * group, and its exit button leaves the room for the main menu.
 */
#include "src/modes/tournament/LeaderboardController.h"

#include <algorithm>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/run/GameManager.h"

namespace modes {

namespace {

// The server keeps scores as decimal text; a number is taken as well, anything else as 0.
int ScoreOf(const std::string& name, const engine::Json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    int score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The whole text must be a number: "120" gives 120, while "12a", an empty text or a value too
    // large for an int is logged and counts as 0.
    if (error == std::errc() && end == text.data() + text.size()) return score;
  }
  engine::Log::Error("LeaderboardController: the score of \"" + name + "\" is not a whole number: " + value.dump());
  return 0;
}

}  // namespace

void LeaderboardItem::BindWidgets(engine::WidgetTable& t) {
  t.Widget("nameText", &LeaderboardItem::nameText_);
  t.Widget("waveText", &LeaderboardItem::waveText_);
  t.Widget("scoreText", &LeaderboardItem::scoreText_);
}

// Any of the three texts may be absent from the layout; the others are still filled.
void LeaderboardItem::Fill(int rank, const LeadeerBoardItemDescription& row) {
  if (nameText_) nameText_->set_text(std::to_string(rank) + ". " + row.playerName);
  if (waveText_) waveText_->set_text(std::to_string(row.wave));
  if (scoreText_) scoreText_->set_text(std::to_string(row.score));
}

void LeaderboardController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &LeaderboardController::canvasGroup_);
  t.Widget("frame/list/content", &LeaderboardController::content_);
  t.Click("frame/exitButton", &LeaderboardController::ExitRoom);
}

void LeaderboardController::Awake() { SetShown(false); }

// Alpha alone would leave an unseen panel catching clicks, so input is switched together with it.
// The object itself stays active.
void LeaderboardController::SetShown(bool shown) {
  if (!canvasGroup_) return;
  canvasGroup_->set_alpha(shown ? 1.0f : 0.0f);
  canvasGroup_->set_interactable(shown);
  canvasGroup_->set_blocksRaycasts(shown);
}

bool LeaderboardController::isShown() const { return canvasGroup_ && canvasGroup_->alpha() > 0.0f; }

void LeaderboardController::Show(const std::string& name, int wave, int score) {
  // The name the player typed counts until a submission has fixed the one the board knows.
  if (!submitted_) playerName_ = name;
  wave_ = wave;
  score_ = score;
  // The answer may come after this component is destroyed; the callback holds a reference it can
  // test instead of a bare pointer.
  engine::Ref<LeaderboardController> self(this);
  backend::NetworkPrefs::GetGlobalString("", [self](const Table& table) {
    if (self) self->GotLeaderboard(table);
  });
}

// Builds the list from the received table and adds the player's own row by hand where the table
// lacks it, as the table was read before the score was sent.
void LeaderboardController::GotLeaderboard(const Table& table) {
  itemsDescroptions_.clear();
  // Looks only at the received table, so the player's own row added below does not make the name
  // count as taken.
  const auto taken = [&table](const std::string& name) {
    return std::any_of(table.begin(), table.end(), [&name](const auto& entry) { return entry.first == name; });
  };
  for (const auto& [name, value] : table) itemsDescroptions_.push_back({name, 0, ScoreOf(name, value)});
  if (!submitted_) {
    while (taken(playerName_)) playerName_ += kTakenSuffix;
    // Sent only after the name has been made unique in the table; a taken one would clash with
    // another player's entry.
    backend::NetworkPrefs::SetGlobalString(playerName_, std::to_string(score_));
    // Set as soon as the write is issued, without waiting for its result, so a second answer
    // cannot send the score under yet another name.
    submitted_ = true;
    itemsDescroptions_.push_back({playerName_, 0, score_});
  } else if (!taken(playerName_)) {
    // Sent already, but not in the list (the write failed or is still on its way): shown, not sent again.
    itemsDescroptions_.push_back({playerName_, 0, score_});
  }
  // Highest score first. Equal scores keep the order of the table, with the player's added row
  // after them.
  std::stable_sort(itemsDescroptions_.begin(), itemsDescroptions_.end(),
                   [](const LeadeerBoardItemDescription& a, const LeadeerBoardItemDescription& b) { return a.score > b.score; });
  SetShown(true);
  if (!content_) {
    engine::Log::Error("LeaderboardController: no content for the rows");
    return;
  }
  // Counted downward because detaching a row shifts the indices of those behind it.
  for (int i = content_->childCount() - 1; i >= 0; --i) {
    engine::GameObject& row = content_->GetChild(i).gameObject();
    // Detached first, so the old row is no longer among the content's children when the new ones
    // are added, whenever Destroy takes effect.
    row.transform().SetParent(nullptr, false);
    engine::Destroy(row);
  }
  // Ranks follow the position, so ties still get different numbers: scores 50, 50 and 30 are
  // ranked 1, 2 and 3.
  int rank = 1;
  for (const LeadeerBoardItemDescription& row : itemsDescroptions_) {
    engine::GameObject* go = engine::Layouts::Instantiate(kItemLayout, content_.get());
    auto* item = go ? go->GetComponent<LeaderboardItem>() : nullptr;
    if (!item) {
      engine::Log::Error("LeaderboardController: no row layout with its LeaderboardItem");
      return;
    }
    item->Fill(rank++, row);
  }
}

// Read from the children of the content in their order; those without a LeaderboardItem are left
// out.
std::vector<LeaderboardItem*> LeaderboardController::rows() const {
  std::vector<LeaderboardItem*> list;
  if (!content_) return list;
  for (int i = 0; i < content_->childCount(); ++i) {
    if (auto* item = content_->GetChild(i).gameObject().GetComponent<LeaderboardItem>()) list.push_back(item);
  }
  return list;
}

// Leaves through the network manager when there is one and directly through the realtime client
// otherwise; the main menu is loaded in both cases.
void LeaderboardController::ExitRoom() {
  if (net::PhotonNetworkManager* manager = engine::Singleton<net::PhotonNetworkManager>::Get()) {
    manager->LeaveRoom();
  } else {
    realtime::RealtimeClient::Get().LeaveRoom();
  }
  // Out of the room the run is over: left in its scene, the player would stand there for good.
  run::GameManager::Get().LoadMainMenu();
}

}  // namespace modes
