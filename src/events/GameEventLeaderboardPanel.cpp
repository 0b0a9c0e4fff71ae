/*
 * Shows the event's ratings in a scrolling window that opens around the player's own place and
 * loads more pages at both ends. Opening runs a chain in which one answer starts the next request:
 * own points, own place, a page of ids and points, then names and icons for those ids. Later pages
 * repeat the last two steps. The own row is a single object that moves between the list and two
 * fixed holders, so it stays in sight while the others scroll. opening_ numbers the openings,
 * which lets late work notice that its window has gone.
 */
#include "src/events/GameEventLeaderboardPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconsData.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/RPCActions.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventLeaderboardSlot.h"
#include "src/events/GameEventServerMyRank.h"
#include "src/events/GameEventServerMyRating.h"
#include "src/events/GameEventServerRatings.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/social/GroupEvents.h"
#include "src/social/PlayerName.h"
#include "src/social/friends/FriendData.h"
#include "src/social/friends/FriendsController.h"
#include "src/ui/widgets/ScrollClip.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {
namespace {

using Board = GameEventLeaderboardPanel;

// Gives the log a text for whatever came: an integer code as its digits, another value as its JSON
// dump. A reply that is no object, or has no code, is treated as an empty Json value.
std::string CodeOf(const engine::Json& reply) {
  const engine::Json code = reply.is_object() ? reply.value("code", engine::Json()) : engine::Json();
  return code.is_number_integer() ? std::to_string(code.get<std::int64_t>()) : code.dump();
}

}  // namespace

void GameEventLeaderboardPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &Board::content_);
  // The same path is bound twice on purpose: once for the object that is switched on and off, once
  // for the animation on it.
  t.Widget("content", &Board::windowAnimation_);
  t.Widget("content/Frame/mask", &Board::maskPanel_);
  t.Widget("content/Frame/mask/scrollContent", &Board::scrollContent_);
  t.Widget("content/Frame/mask/scrollContent", &Board::layoutGroup_);
  t.Widget("content/Frame/mask/scrollContent/emptySlot", &Board::emptySlot_);
  t.Widget("content/Frame/playerSlotTopPlace", &Board::playerSlotTopPlace_);
  t.Widget("content/Frame/playerSlotBotPlace", &Board::playerSlotBotPlace_);
  t.Widget("content/Frame/loadingPanel", &Board::loadingPanel_);
  t.Click("content/Frame/closeButton", &Board::OnCloseButtonClick);
}

void GameEventLeaderboardPanel::Awake() {
  scroll_ = &maskPanel_->gameObject().AddComponent<engine::ScrollRect>();
  scroll_->set_content(scrollContent_.get());
  scroll_->set_horizontal(false);
  // Scrolling stays off until SetInitialScrollPosition. OnScrollValueChanged tests this flag, so
  // no page is asked for before the offsets are known.
  scroll_->set_enabled(false);
  scrollContent_->gameObject().AddComponent<engine::ContentSizeFitter>().set_verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  maskPanel_->gameObject().AddComponent<ui::ScrollClip>();
  engine::Listen(scroll_->onValueChanged(), this,
                 [](Board& panel, engine::Vector2 value) { panel.OnScrollValueChanged(value.y); });
  emptySlot_->SetActive(false);
  loadingPanel_->SetActive(false);
  windowAnimation_->HideInstantly();
  content_->SetActive(false);
  // Only content_ is hidden above, not the panel's own object, and these subscriptions are what
  // open the window later.
  subs_.Add<OnHeroicChallengeLeaderboardButtonClickEvent>(this, &Board::OnLeaderboardButtonClick);
  subs_.Add<OnGameEventShowResultsButtonClickEvent>(this, &Board::OnShowResultsButtonClick);
  // An ordinary run's invitation takes the player away from the event.
  subs_.Add<social::OnInviteAcceptClickEvent>(this, &Board::Close);
}

void GameEventLeaderboardPanel::OnDestroy() { subs_.Clear(); }

bool GameEventLeaderboardPanel::isShown() const { return content_->activeSelf(); }

bool GameEventLeaderboardPanel::isLoading() const { return loadingPanel_->activeSelf(); }

void GameEventLeaderboardPanel::OnLeaderboardButtonClick() {
  const std::shared_ptr<GameEventChallengeData>& event = GameEventsManager::Get().currentEventData();
  if (!event) {
    engine::Log::Error("GameEventLeaderboardPanel: no current event to rank");
    return;
  }
  Open(event, true);
}

void GameEventLeaderboardPanel::OnShowResultsButtonClick(
    const std::shared_ptr<eventmodes::HeroicChallengeGameEventData>& event) {
  if (event) Open(event, false);
}

void GameEventLeaderboardPanel::Open(std::shared_ptr<GameEventChallengeData> event, bool fromButton) {
  // Rows of an opening whose hide did not end yet go with it.
  DestroyRows();
  // The new number makes leftovers of the previous opening fail their comparison: the end of its
  // hide animation and any retry still waiting.
  ++opening_;
  scroll_->set_enabled(false);
  // The panel keeps its own share of the event, because requests and rows read it long after this
  // call has returned.
  eventData_ = std::move(event);
  playerSlot_ = nullptr;
  slotBeforeMe_ = nullptr;
  playerTopLastNumber_ = 0;
  canLoadTopPlayers_ = canLoadBottomPlayers_ = false;
  topPlayerOffset_ = -1;
  firstPlayerOffset_ = 0;
  botPlayerOffset_ = -1;
  tries_ = kTries;
  if (fromButton) isDataLoading_ = false;
  GetMyRating();
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void GameEventLeaderboardPanel::Close() {
  if (!isShown()) return;
  // The animation ends later, when the panel may be destroyed or open again. The captured
  // reference covers the first case and the number the second; without the number, an old hide
  // would close the new window and destroy its rows.
  engine::Ref<Board> self(this);
  const int opening = opening_;
  windowAnimation_->PlayHideAnimation([self, opening] {
    if (!self || self->opening_ != opening) return;
    // Counting up here as well ends the retries of the window that has just closed.
    ++self->opening_;
    self->content_->SetActive(false);
    self->DestroyRows();
  });
}

void GameEventLeaderboardPanel::DestroyRows() {
  for (const auto& slot : slots_) {
    if (slot) engine::Destroy(slot->gameObject());
  }
  // Between OnMyRank and the first page the own row is not yet in slots_, so the loop alone would
  // miss it.
  if (playerSlot_) engine::Destroy(playerSlot_->gameObject());
  playerSlot_ = nullptr;
  slotBeforeMe_ = nullptr;
  slots_.clear();
  isMyRatingLoaded_ = false;
  currentLoadingPlayersData_.clear();
  emptySlot_->SetActive(false);
  loadingPanel_->SetActive(false);
}

void GameEventLeaderboardPanel::ShowLoading(bool shown) { loadingPanel_->SetActive(shown); }

// Silence ends the step without a retry, unlike an error answer, which goes through RetryLater.
void GameEventLeaderboardPanel::OnNoReply(const char* method) {
  engine::Log::Warning(std::string("GameEventLeaderboardPanel: ") + method + " got no reply; the list stays as it is");
  ShowLoading(false);
}

// --- the initial chain ---------------------------------------------------------------------

void GameEventLeaderboardPanel::GetMyRating() {
  ShowLoading(true);
  // The callbacks reach the panel only through held(), and a null from it drops the answer.
  const Held held = Hold();
  GameEventServerMyRating request(
      [held](int rating) {
        if (Board* panel = held()) {
          panel->myRating_ = rating;
          // The count is filled up again after a success, so the failures of one step do not use
          // up the tries of the next.
          panel->tries_ = kTries;
          panel->GetMyRank();
        }
      },
      [held] {
        if (Board* panel = held()) panel->RetryLater(&Board::GetMyRating);
      },
      eventData_->eventName, eventData_->eventNumber);
  request.SetOnNoReply([held] {
    if (Board* panel = held()) panel->OnNoReply("getMyRating");
  });
  request.Get();
}

void GameEventLeaderboardPanel::GetMyRank() {
  const Held held = Hold();
  GameEventServerMyRank request(
      [held](int place) {
        if (Board* panel = held()) panel->OnMyRank(place);
      },
      [held] {
        if (Board* panel = held()) panel->RetryLater(&Board::GetMyRank);
      },
      eventData_->eventName, eventData_->eventNumber);
  request.SetOnNoReply([held] {
    if (Board* panel = held()) panel->OnNoReply("getMyRatingPosition");
  });
  request.Get();
}

void GameEventLeaderboardPanel::RetryLater(void (Board::*step)()) {
  // When the tries run out, or the window is hidden, the chain simply stops here.
  if (tries_ <= 0 || !content_->activeSelf()) return;
  --tries_;
  StartCoroutine(Retry(step));
}

engine::Routine GameEventLeaderboardPanel::Retry(void (Board::*step)()) {
  const int opening = opening_;
  co_await engine::WaitForSeconds{kRetryWait};
  // The window may have closed or opened again during the wait. Running the step then would mix a
  // second chain into the new one.
  if (opening_ == opening && content_->activeSelf()) (this->*step)();
}

void GameEventLeaderboardPanel::OnMyRank(int place) {
  myLeaderboardPosition_ = place;
  isMyRatingLoaded_ = true;
  engine::GameObject* made = engine::Layouts::Instantiate(kSlotLayout, playerSlotBotPlace_.get());
  GameEventLeaderboardSlot* own = made ? made->GetComponent<GameEventLeaderboardSlot>() : nullptr;
  if (!own) {
    engine::Log::Error(std::string("GameEventLeaderboardPanel: no ") + kSlotLayout + " layout; no list to show");
    ShowLoading(false);
    return;
  }
  made->set_name("PlayerSlot");
  const int iconID = backend::NetworkPrefs::GetInt(backend::AccountIconsData::iconIDKey);
  own->Set({place, myRating_, social::PlayerName::GetName(),
            iconID > 0 ? backend::AccountIconsData::Get().GetIcon(iconID) : std::string(),
            backend::NetworkPrefs::accountID()},
           *eventData_);
  own->SetAsPlayer();
  playerSlot_ = own;
  // The own row waits hidden in the bottom holder while the page loads. ApplyFirstPage moves it
  // into the list, and OnPlayersInfo makes it visible.
  PlaceInHolder(*playerSlotBotPlace_);
  own->gameObject().SetActive(false);
  tries_ = kTries;
  // Places and offsets share one count that starts at 0. Place 50 asks for the first page from 41
  // and keeps 21 for the page above. Place 15 gives 6, and 15 - 29 is raised to 0. Place 5 gives
  // -4, so the list starts at 0 and there is nothing above to load.
  firstPlayerOffset_ = place - 9;
  if (firstPlayerOffset_ < 0) {
    canLoadTopPlayers_ = false;
    firstPlayerOffset_ = 0;
    topPlayerOffset_ = 0;
  } else {
    canLoadTopPlayers_ = true;
    topPlayerOffset_ = std::max(0, place - 29);
  }
  GetFirstPage();
}

void GameEventLeaderboardPanel::GetFirstPage() {
  // Set without testing it, since this load belongs to the opening itself; it holds LoadPage back
  // until the first page has been applied.
  isDataLoading_ = true;
  const Held held = Hold();
  GameEventServerRatings request(
      [held](const Ratings& ratings) {
        if (Board* panel = held()) panel->OnFirstPage(ratings);
      },
      [held] {
        if (Board* panel = held()) panel->RetryLater(&Board::GetFirstPage);
      },
      eventData_->eventName, eventData_->eventNumber, firstPlayerOffset_);
  request.SetOnNoReply([held] {
    if (Board* panel = held()) {
      panel->isDataLoading_ = false;
      panel->OnNoReply("getRatings");
    }
  });
  request.Get();
}

// The server's own place wins: the player shows once, there, with the own points.
void GameEventLeaderboardPanel::OnFirstPage(const Ratings& ratings) {
  // A full page means that more may follow; a shorter one is the end of the list.
  canLoadBottomPlayers_ = static_cast<int>(ratings.size()) >= kPageSize;
  const std::string& own = backend::NetworkPrefs::accountID();
  const LeaderboardPlayerData ownEntry{myLeaderboardPosition_, myRating_, {}, {}, own};
  currentLoadingPlayersData_.clear();
  bool ownAdded = false;
  int i = firstPlayerOffset_;
  for (const auto& [id, points] : ratings) {
    // Say the own place is 12 and the page starts at 3. If the ratings have the player at 10, that
    // entry is skipped without counting, so the next player becomes 10. When i reaches 12, the own
    // entry goes in and the player met there becomes 13. A later entry with the own id no longer
    // matches the place and is skipped too.
    if (id == own) {
      if (i != myLeaderboardPosition_) continue;
      ownAdded = true;
    } else if (i == myLeaderboardPosition_ && !ownAdded) {
      currentLoadingPlayersData_.push_back(ownEntry);
      ownAdded = true;
      ++i;
    }
    currentLoadingPlayersData_.push_back({i, points, {}, {}, id});
    ++i;
  }
  // The own place right after the page's last one.
  if (!ownAdded && i == myLeaderboardPosition_ && !currentLoadingPlayersData_.empty()) {
    currentLoadingPlayersData_.push_back(ownEntry);
  }
  // An empty page stays empty: the own entry is not added to it as a lone row.
  if (currentLoadingPlayersData_.empty()) {
    ShowLoading(false);
    return;
  }
  GetPlayersInfo(Page::first);
}

// --- pages ---------------------------------------------------------------------------------

void GameEventLeaderboardPanel::LoadPage(Page page) {
  // One load at a time: both directions share currentLoadingPlayersData_, and a second page would
  // overwrite the entries still waiting for names. The loading sign stays on for the load already
  // running.
  if (isDataLoading_) return;
  if (!(page == Page::bottom ? canLoadBottomPlayers_ : canLoadTopPlayers_)) {
    // OnScrollValueChanged has already switched the sign on, so it must go off again when this end
    // has no more pages.
    ShowLoading(false);
    return;
  }
  isDataLoading_ = true;
  const Held held = Hold();
  GameEventServerRatings request(
      [held, page](const Ratings& ratings) {
        if (Board* panel = held()) panel->OnPage(page, ratings);
      },
      [held] {
        if (Board* panel = held()) panel->EndLoad(true);
      },
      eventData_->eventName, eventData_->eventNumber, page == Page::bottom ? botPlayerOffset_ : topPlayerOffset_);
  request.SetOnNoReply([held] {
    if (Board* panel = held()) panel->EndLoad(true);
  });
  request.Get();
}

// Places count on from the page's offset; the player, already shown at the own place, is left out.
void GameEventLeaderboardPanel::OnPage(Page page, const Ratings& ratings) {
  if (page == Page::bottom && static_cast<int>(ratings.size()) < kPageSize) canLoadBottomPlayers_ = false;
  const std::string& own = backend::NetworkPrefs::accountID();
  currentLoadingPlayersData_.clear();
  int i = page == Page::bottom ? botPlayerOffset_ : topPlayerOffset_;
  for (const auto& [id, points] : ratings) {
    // The place is counted before the own entry is skipped, unlike on the first page. From offset
    // 30, the entries A, the player and B give A 30 and B 32, which leaves 31 to the own row.
    const int place = i++;
    if (id == own) continue;
    // A page above can overlap the rows already shown. With the own place 15, the list began at 6
    // and the page above is asked from 0, so places 6 and up are dropped here.
    if (page == Page::top && place >= playerTopLastNumber_) continue;
    currentLoadingPlayersData_.push_back({place, points, {}, {}, id});
  }
  if (currentLoadingPlayersData_.empty()) {
    EndLoad(false);
    return;
  }
  GetPlayersInfo(page);
}

void GameEventLeaderboardPanel::EndLoad(bool failed) {
  if (failed) isDataLoading_ = false;
  ShowLoading(false);
  if (playerSlot_) playerSlot_->gameObject().SetActive(true);
  currentLoadingPlayersData_.clear();
}

// "getPlayersInfo" goes straight to the game server: [session, own account id, ids].
void GameEventLeaderboardPanel::GetPlayersInfo(Page page) {
  // The ids go out in the order of currentLoadingPlayersData_, and OnPlayersInfo matches the
  // summaries by index. That list must therefore stay unchanged until the answer arrives.
  std::vector<std::string> ids;
  for (const LeaderboardPlayerData& entry : currentLoadingPlayersData_) ids.push_back(entry.accountID);
  backend::ClientNetworking* client = backend::LoginController::client();
  if (!client) {
    engine::Log::Error("GameEventLeaderboardPanel: getPlayersInfo before login; not sent");
    EndLoad(true);
    return;
  }
  const Held held = Hold();
  client->sendRequest(
      "getPlayersInfo", {backend::LoginController::session(), backend::NetworkPrefs::accountID(), engine::Json(ids)},
      [held, page](const engine::Json& reply) {
        if (Board* panel = held()) panel->OnPlayersInfo(page, reply);
      },
      [held, page](int code, const engine::Json& reply) {
        Board* panel = held();
        if (!panel) return;
        engine::Log::Error("GameEventLeaderboardPanel: getPlayersInfo failed: " +
                           (code == backend::kNoReply ? std::string("no reply") : reply.dump()));
        // Without names for the first page there is no list around the own row, so it is hidden as
        // well. For later pages the rows already shown stay as they are.
        if (page == Page::first && panel->playerSlot_) panel->playerSlot_->gameObject().SetActive(false);
        panel->isDataLoading_ = false;
        panel->ShowLoading(false);
        panel->currentLoadingPlayersData_.clear();
      });
}

void GameEventLeaderboardPanel::OnPlayersInfo(Page page, const engine::Json& reply) {
  const engine::Json code = reply.is_object() ? reply.value("code", engine::Json()) : engine::Json();
  // Only the integer 0 counts as success; a missing code or one of another type is handled like an
  // error.
  if (!code.is_number_integer() || code.get<std::int64_t>() != 0) {
    engine::Log::Error("Wrong code: " + CodeOf(reply));
    EndLoad(true);
    return;
  }
  // The code test has let only an object through, so the field can be read without testing the
  // type again.
  const engine::Json data = reply.value("data", engine::Json());
  if (!data.is_array()) engine::Log::Error("GameEventLeaderboardPanel: getPlayersInfo without a \"data\" list");
  std::vector<LeaderboardPlayerData> named = currentLoadingPlayersData_;
  const backend::AccountIconsData& icons = backend::AccountIconsData::Get();
  // An entry whose summary is missing or not a string still gets its row, from a fallback text.
  // Dropping it would shift the entries after it away from their summaries.
  for (std::size_t i = 0; i < named.size(); ++i) {
    const bool has = data.is_array() && i < data.size() && data[i].is_string();
    if (!has && data.is_array()) engine::Log::Error("GameEventLeaderboardPanel: no summary for " + named[i].accountID);
    const social::FriendData summary =
        social::FriendsController::ParsePlayerSummary(has ? data[i].get<std::string>() : "0, d, 0, 0");
    named[i].playerName = summary.nickName.value_or("");
    named[i].playerIcon = icons.GetIcon(summary.iconID);
  }
  // The three methods read front() and back() of this list, so it must not be empty. OnFirstPage
  // and OnPage keep to that by returning before the request when they have no entries.
  if (page == Page::first) ApplyFirstPage(named);
  if (page == Page::bottom) ApplyBottomPage(named);
  if (page == Page::top) ApplyTopPage(named);
  ShowLoading(false);
  if (playerSlot_) playerSlot_->gameObject().SetActive(true);
  currentLoadingPlayersData_.clear();
}

void GameEventLeaderboardPanel::ApplyFirstPage(const std::vector<LeaderboardPlayerData>& named) {
  const std::string& own = backend::NetworkPrefs::accountID();
  for (const LeaderboardPlayerData& entry : named) {
    // The own entry gets no new row: the one made in OnMyRank takes its position in slots_, so the
    // player is not shown twice.
    if (entry.accountID == own && entry.rank == myLeaderboardPosition_ && playerSlot_) {
      slotBeforeMe_ = slots_.empty() ? nullptr : slots_.back().get();
      slots_.emplace_back(playerSlot_.get());
      continue;
    }
    if (GameEventLeaderboardSlot* slot = MakeSlot(entry)) slots_.emplace_back(slot);
  }
  isDataLoading_ = false;
  if (playerSlot_) {
    playerSlot_->transform().SetParent(scrollContent_.get(), false);
    // The own row is placed right behind the row before it, or at the top when it opens the list.
    // This keeps the order on screen equal to the order of slots_.
    playerSlot_->transform().SetSiblingIndex(slotBeforeMe_ ? slotBeforeMe_->transform().GetSiblingIndex() + 1 : 0);
  }
  emptySlot_->transform().SetAsLastSibling();
  SetInitialScrollPosition();
  // If the page ends at place 60, the next one is asked from 61.
  botPlayerOffset_ = named.back().rank + 1;
  playerTopLastNumber_ = named.front().rank;
}

void GameEventLeaderboardPanel::ApplyBottomPage(const std::vector<LeaderboardPlayerData>& named) {
  for (const LeaderboardPlayerData& entry : named) {
    if (GameEventLeaderboardSlot* slot = MakeSlot(entry)) slots_.emplace_back(slot);
  }
  emptySlot_->transform().SetAsLastSibling();
  isDataLoading_ = false;
  // When the page's last entry was the player's own, left out in OnPage, back() is the one before
  // it. With the player at 60 the offset becomes 60, and the next page starts with the own entry
  // and skips it again.
  botPlayerOffset_ = named.back().rank + 1;
}

void GameEventLeaderboardPanel::ApplyTopPage(const std::vector<LeaderboardPlayerData>& named) {
  // Walking backwards keeps the order, because each row goes to the very front: 23, then 22, then
  // 21 ends as 21, 22, 23. The object order and slots_ get the same insert, since PlayerIndex is
  // later used as a sibling index.
  for (auto entry = named.rbegin(); entry != named.rend(); ++entry) {
    GameEventLeaderboardSlot* slot = MakeSlot(*entry);
    if (!slot) continue;
    slot->transform().SetAsFirstSibling();
    slots_.insert(slots_.begin(), engine::Ref<GameEventLeaderboardSlot>(slot));
  }
  isDataLoading_ = false;
  // The view stays on the rows it showed, now below the new ones.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollContent_);
  const float n = static_cast<float>(named.size());
  const float rowHeight = slots_.empty() ? 0.0f : slots_.front()->rectTransform().height();
  const engine::Vector2 at = scrollContent_->anchoredPosition();
  // Moves the content up by the height of the new rows. With 20 rows of height 100 and spacing 10
  // this is 2000 + 200 - 1 = 2199. The layout has to be rebuilt first so that the row height read
  // above is current.
  scrollContent_->set_anchoredPosition({at.x, n * rowHeight + (n * layoutGroup_->spacing() - 1)});
  topPlayerOffset_ -= kPageSize;
  // A page asked from 0 leaves exactly -kPageSize, and nothing remains above it. One asked from
  // kPageSize - 1 leaves -1, so a last page is still due, from 0.
  if (topPlayerOffset_ <= -kPageSize) canLoadTopPlayers_ = false;
  if (topPlayerOffset_ <= 0) topPlayerOffset_ = 0;
  playerTopLastNumber_ = named.front().rank;
}

// Gives null when the layout is missing, and the callers then leave the row out of slots_. The
// caller also puts the row into slots_, at the end its page belongs to.
GameEventLeaderboardSlot* GameEventLeaderboardPanel::MakeSlot(const LeaderboardPlayerData& data) {
  engine::GameObject* made = engine::Layouts::Instantiate(kSlotLayout, scrollContent_.get());
  GameEventLeaderboardSlot* slot = made ? made->GetComponent<GameEventLeaderboardSlot>() : nullptr;
  if (!slot) {
    engine::Log::Error(std::string("GameEventLeaderboardPanel: no ") + kSlotLayout + " layout; a row is left out");
    return nullptr;
  }
  slot->Set(data, *eventData_);
  return slot;
}

// --- scrolling -----------------------------------------------------------------------------

int GameEventLeaderboardPanel::PlayerIndex() const {
  // The result is an index into slots_, not a place in the ratings; -1 means that the own row has
  // not joined the list yet.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].get() == playerSlot_.get()) return static_cast<int>(i);
  }
  return -1;
}

void GameEventLeaderboardPanel::SetInitialScrollPosition() {
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollContent_);
  const int index = PlayerIndex();
  // A position of 1 is the top and 0 the bottom, so index 9 of 20 rows gives 1 - 9/20 = 0.55. Up
  // to index 5 the position is left alone. Scrolling is switched on only afterwards: a change
  // reported now could start a page load with offsets that ApplyFirstPage has not set yet.
  if (index > 5 && !slots_.empty()) {
    scroll_->set_verticalNormalizedPosition(1.0f - static_cast<float>(index) / static_cast<float>(slots_.size()));
  }
  scroll_->set_enabled(true);
  KeepPlayerSlotInSight();
}

void GameEventLeaderboardPanel::OnScrollValueChanged(float value) {
  if (!scroll_->enabled() || !playerSlot_) return;
  // The sign goes on before LoadPage, which takes it off again when that end has nothing more to
  // load.
  if (value <= kScrollBottomEnd) {
    ShowLoading(true);
    LoadPage(Page::bottom);
  } else if (value >= kScrollTopEnd) {
    ShowLoading(true);
    LoadPage(Page::top);
  }
  KeepPlayerSlotInSight();
}

bool GameEventLeaderboardPanel::isPlayerSlotPinned() const {
  // The parent itself tells whether the row is pinned, so there is no separate flag to keep in
  // step.
  return playerSlot_ && playerSlot_->transform().parent() != scrollContent_.get();
}

void GameEventLeaderboardPanel::KeepPlayerSlotInSight() {
  const int index = PlayerIndex();
  if (index < 0 || slots_.empty() || !slots_.front()) return;
  const float rowHeight = slots_.front()->rectTransform().height();
  // p is where the own row ends in the list, spacing included. Index 9 with rows of 100, spacing
  // 10 and top padding 5 gives 10 * 110 + 5 = 1105. Leaving the border offsets aside, a view 800
  // high at y = 200 ends at 1000, so the row goes to the bottom holder. At y = 400 it is in view,
  // and at y = 1200 it goes to the top holder.
  const float p = static_cast<float>(index + 1) * (rowHeight + layoutGroup_->spacing()) +
                  static_cast<float>(layoutGroup_->padding().top);
  const float y = scrollContent_->anchoredPosition().y;
  const float h = maskPanel_->height();
  const bool below = p >= y + h + kBotBorderOffset;
  if (y + kTopBorderOffset <= p && !below) {
    if (isPlayerSlotPinned()) {
      playerSlot_->transform().SetParent(scrollContent_.get(), false);
      // While the own row is pinned, the rows before it still stand in slots_ order, so its index
      // there is also the right sibling index.
      playerSlot_->transform().SetSiblingIndex(index);
    }
    emptySlot_->SetActive(false);
    return;
  }
  // The own row has left the list for a holder, and the empty row at the end takes its turn in the
  // layout, so the list does not lose a row while scrolling.
  emptySlot_->SetActive(true);
  emptySlot_->transform().SetAsLastSibling();
  engine::RectTransform& holder = below ? *playerSlotBotPlace_ : *playerSlotTopPlace_;
  // This runs on each scroll change, so the row is attached again only when the holder really
  // differs.
  if (playerSlot_->transform().parent() != &holder) PlaceInHolder(holder);
}

void GameEventLeaderboardPanel::PlaceInHolder(engine::RectTransform& holder) {
  engine::RectTransform& row = playerSlot_->rectTransform();
  // The row arrives with the anchors and position it had in the list; they are all set again so
  // that it sits in the middle of the holder.
  row.SetParent(&holder, false);
  row.set_anchorMin({0.5f, 0.5f});
  row.set_anchorMax({0.5f, 0.5f});
  row.set_pivot({0.5f, 0.5f});
  row.set_anchoredPosition({0.0f, 0.0f});
  // The list's clip may have faded it on its way out.
  if (auto* group = row.gameObject().GetComponent<engine::CanvasGroup>()) {
    group->set_alpha(1.0f);
    group->set_blocksRaycasts(true);
    group->set_interactable(true);
  }
}

}  // namespace events
