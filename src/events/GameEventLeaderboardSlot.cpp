/*
 * Fills one leaderboard row from a player's data and the event it belongs to. Set writes the
 * texts, the avatar and the coin, then hands the rank to SetRankImages for the medal and the
 * chest. SetAsPlayer changes just the background, which Set leaves alone, so the two can be called
 * in either order.
 */
#include "src/events/GameEventLeaderboardSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/LeaderboardPlayerData.h"

namespace events {

void GameEventLeaderboardSlot::BindWidgets(engine::WidgetTable& t) {
  using P = GameEventLeaderboardSlot;
  t.Widget("", &P::bg_);
  t.Widget("rankImage", &P::rankImage_);
  t.Widget("rankText", &P::rankText_);
  t.Widget("playerIcon", &P::playerIcon_);
  t.Widget("playerName", &P::playerNameText_);
  t.Widget("coinImage", &P::coinImage_);
  t.Widget("score", &P::scoreText_);
  t.Widget("rewardImage", &P::rewardImage_);
}

engine::RectTransform& GameEventLeaderboardSlot::rectTransform() const {
  return static_cast<engine::RectTransform&>(transform());
}

void GameEventLeaderboardSlot::Set(const LeaderboardPlayerData& data, const GameEventChallengeData& event) {
  rank_ = data.rank;
  // Ranks count from 0 in the data and from 1 on screen, so rank 0 reads 1.
  rankText_->set_text(std::to_string(data.rank + 1));
  playerNameText_->set_text(data.playerName);
  scoreText_->set_text(std::to_string(data.rating));
  if (!data.playerIcon.empty()) playerIcon_->set_sprite(data.playerIcon);
  coinImage_->set_sprite(event.coinSprite);
  SetRankImages(data.rank, event);
}

void GameEventLeaderboardSlot::SetAsPlayer() { bg_->set_sprite(playerBg); }

void GameEventLeaderboardSlot::SetRankImages(int rank, const GameEventChallengeData& event) {
  const std::string* medal = rank == 0   ? &goldRankSprite
                             : rank == 1 ? &silverRankSprite
                             : rank == 2 ? &bronzeRankSprite
                                         : nullptr;
  rankImage_->gameObject().SetActive(medal != nullptr);
  if (medal) rankImage_->set_sprite(*medal);
  // Medal places use their rank as the pack index, so rank 1 gets chestsIcons[1], by default
  // RankChest2 at 90 by 90; later places ask the event for their pack.
  const int pack = medal ? rank : event.GetRewardPackNumber(rank);
  const GameEventLeaderboardSlotChestIcon& icon = ChestIconAt(chestsIcons, pack);
  rewardImage_->set_sprite(icon.icon);
  static_cast<engine::RectTransform&>(rewardImage_->transform()).set_sizeDelta(icon.size);
}

}  // namespace events
