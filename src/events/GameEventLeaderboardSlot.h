#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/events/GameEventLeaderboardSlotChestIcon.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {

struct GameEventChallengeData;
struct LeaderboardPlayerData;

// One place of an event's leaderboard: the place, the avatar, the name, the points, a medal for
// the first three places and the picture of the reward pack the place is paid.
class GameEventLeaderboardSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  std::string goldRankSprite = "RankGold";
  std::string silverRankSprite = "RankSilver";
  std::string bronzeRankSprite = "RankBronze";
  std::string playerBg = "LeaderboardOwnRow";
  std::vector<GameEventLeaderboardSlotChestIcon> chestsIcons = DefaultRankChestIcons();

  // Fills the row of a place of event; the avatar stays the template's when the data has none.
  void Set(const LeaderboardPlayerData& data, const GameEventChallengeData& event);
  // The player's own row stands out.
  void SetAsPlayer();

  int rank() const { return rank_; }
  engine::RectTransform& rectTransform() const;
  engine::Text& rankText() const { return *rankText_; }
  engine::Text& playerNameText() const { return *playerNameText_; }
  engine::Text& scoreText() const { return *scoreText_; }
  engine::Image& bg() const { return *bg_; }
  engine::Image& playerIcon() const { return *playerIcon_; }
  engine::Image& rewardImage() const { return *rewardImage_; }
  engine::Image& rankImage() const { return *rankImage_; }
  engine::Image& coinImage() const { return *coinImage_; }

 private:
  void SetRankImages(int rank, const GameEventChallengeData& event);

  engine::Ref<engine::Text> rankText_;
  engine::Ref<engine::Text> playerNameText_;
  engine::Ref<engine::Text> scoreText_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> playerIcon_;
  engine::Ref<engine::Image> rewardImage_;
  engine::Ref<engine::Image> rankImage_;
  engine::Ref<engine::Image> coinImage_;
  int rank_ = 0;
};

}  // namespace events
