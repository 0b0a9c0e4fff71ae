/*
 * Decides, once old items are converted, whether to announce the current season, and remembers the
 * last season dealt with in NetworkPrefs. Each path that shows nothing publishes the showed event
 * at once; the path that opens the window leaves that to Hide, which publishes after its
 * animation. A new early return in OnOldItemsConvert must publish too, or whoever waits for the
 * event gets none.
 */
#include "src/progression/battlepass/BattlePassNewSeasonPanel.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/battlepass/PassSeasonContent.h"
#include "src/progression/battlepass/SeasonPicture.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace progression {

using backend::NetworkPrefs;

void BattlePassNewSeasonPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &BattlePassNewSeasonPanel::windowAnimation_);
  t.Widget("Window/Frame", &BattlePassNewSeasonPanel::content_);
  t.Widget("Window/Frame/titleShadowText", &BattlePassNewSeasonPanel::titleShadowText_);
  t.Widget("Window/Frame/titleText", &BattlePassNewSeasonPanel::titleText_);
  t.Click("Window/Frame/buyButton", &BattlePassNewSeasonPanel::OnBuyClick);
  t.Click("Window/Frame/closeButton", &BattlePassNewSeasonPanel::Hide);
}

void BattlePassNewSeasonPanel::Awake() {
  windowAnimation_->HideInstantly();
  subs_.Add<items::OnOldItemsConvertEvent>(this, &BattlePassNewSeasonPanel::OnOldItemsConvert);
  subs_.Add<OnBattlePassActivateEvent>(this, &BattlePassNewSeasonPanel::OnActivate);
  subs_.Add<OnExplorerPassCompleteEvent>(this, &BattlePassNewSeasonPanel::OnExplorerPassComplete);
}

void BattlePassNewSeasonPanel::PublishShowed() {
  core::GlobalEventManager::Get().GetEvent<OnBattlePassNewSeasonShowedEvent>().Publish();
}

void BattlePassNewSeasonPanel::OnOldItemsConvert() {
  // During the explorer pass nothing is announced and the stored season is left alone.
  if (BattlePass::IsExplorerPass()) {
    PublishShowed();
    return;
  }
  const int season = BattlePassData::GetBattlePassSeasonNumber();
  const int shown = NetworkPrefs::GetInt(prefsKeySeasonShowed);
  // A player who starts during a season never gets that season's announcement.
  if (NetworkPrefs::GetInt(prefsKeyGameRunsCount) < 1) {
    // Marks the season as seen without showing it: a stored 2 in season 3 becomes 3, and the
    // stored number is never lowered.
    if (shown < season) NetworkPrefs::SetInt(prefsKeySeasonShowed, season);
    PublishShowed();
    return;
  }
  // A season without a picture is skipped but not stored as shown, so a later call can still
  // announce it once a picture exists.
  if (shown >= season || !SeasonPicture(season)) {
    PublishShowed();
    return;
  }
  content_->Fill(false);
  std::string title = engine::Localization::Translate("tkNewSeasonNumberStarted");
  engine::Localization::ReplaceAll(title, "[N]", std::to_string(season));
  titleText_->set_text(title);
  titleShadowText_->set_text(title);
  // Stored when the window opens, not when it closes, so quitting with it open does not bring the
  // announcement back.
  NetworkPrefs::SetInt(prefsKeySeasonShowed, season);
  shown_ = true;
  windowAnimation_->PlayShowAnimation();
}

void BattlePassNewSeasonPanel::Hide() {
  shown_ = false;
  // The event is passed as the hide animation's callback, so it follows the animation.
  windowAnimation_->PlayHideAnimation(&BattlePassNewSeasonPanel::PublishShowed);
}

// Every completed purchase closes the window, shown or not, so the start-up chain goes on.
void BattlePassNewSeasonPanel::OnActivate(bool) { Hide(); }

// Counts the season current at the explorer pass's completion as announced, so OnOldItemsConvert
// then takes its already-shown path for it.
void BattlePassNewSeasonPanel::OnExplorerPassComplete() {
  NetworkPrefs::SetInt(prefsKeySeasonShowed, BattlePassData::GetBattlePassSeasonNumber());
}

void BattlePassNewSeasonPanel::OnBuyClick() { purchase_.Start(); }

}  // namespace progression
