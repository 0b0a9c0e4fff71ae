/*
 * Shows one friend's row and passes a click on it to a stored callback. Set must run before the
 * row is used, as it supplies the name and the callback. The status setters go through ShowStatus,
 * so the stored status, its term, the text colour and the ready picture change together. The
 * highlight belongs to a separate controller on the row's body, and the row does without it when
 * it is absent.
 */
#include "src/social/ui/OnlinePlayerElementController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/social/friends/FriendSelectingController.h"

namespace social {

void OnlinePlayerElementController::BindWidgets(engine::WidgetTable& t) {
  using P = OnlinePlayerElementController;
  t.Widget("Body", &P::friendSelectingController_);
  t.Widget("Body/playerName", &P::playerNameText_);
  t.Widget("Body/statusText", &P::statusText_);
  t.Widget("Body/statusText", &P::statusLoc_);
  t.Widget("Body/readyImg", &P::readyImgCnvsGrp_);
  t.Click("", &P::SelectPlayer);
}

void OnlinePlayerElementController::Set(const std::string& name, std::function<void(const std::string&)> onPlayerSelect) {
  playerName_ = name;
  onPlayerSelect_ = std::move(onPlayerSelect);
  playerNameText_->set_text(name);
}

void OnlinePlayerElementController::SelectPlayer() {
  engine::Log::Info("SelectPlayer");
  if (!onPlayerSelect_) return;
  // Past a completed portal the party is on its way into a run.
  if (net::CitadelPortals::GetCurrentPortalNumber() > 0) {
    engine::Log::Info("Player is not ready to invite - in game");
    return;
  }
  engine::Log::Info("Invite player");
  // The call runs on a copy, because the receiver may call Reset, which would destroy the stored
  // function while it is still running.
  const auto select = onPlayerSelect_;
  select(playerName_);
}

void OnlinePlayerElementController::HighlightPlayer() {
  if (FriendSelectingController* highlight = friendSelectingController_.get()) highlight->Select();
}

void OnlinePlayerElementController::RemoveHighlighting() {
  if (FriendSelectingController* highlight = friendSelectingController_.get()) highlight->Deselect();
}

bool OnlinePlayerElementController::highlighted() const {
  const FriendSelectingController* highlight = friendSelectingController_.get();
  return highlight && highlight->selected();
}

bool OnlinePlayerElementController::readyShown() const {
  const engine::CanvasGroup* ready = readyImgCnvsGrp_.get();
  return ready && ready->alpha() > 0.0f;
}

// Until the first call the widgets keep what their layout holds, although status_ already reads
// offline; a new row therefore needs a status setter even for offline.
void OnlinePlayerElementController::ShowStatus(Status status, const char* term, engine::Color color, bool ready) {
  status_ = status;
  statusTerm_ = term;
  statusLoc_->SetTerm(term);
  statusText_->set_color(color);
  readyImgCnvsGrp_->set_alpha(ready ? 1.0f : 0.0f);
}

void OnlinePlayerElementController::SetOnlineStatus() { ShowStatus(Status::online, kOnlineTerm, onlineColor_, true); }

void OnlinePlayerElementController::SetOfflineStatus() { ShowStatus(Status::offline, kOfflineTerm, offlineColor_, false); }

void OnlinePlayerElementController::SetInPartyStatus() {
  // A repeated refresh leaves a row that is already in the party untouched.
  if (status_ == Status::inParty) return;
  ShowStatus(Status::inParty, kInPartyTerm, onlineColor_, false);
}

}  // namespace social
