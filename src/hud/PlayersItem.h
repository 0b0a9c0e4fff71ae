#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace bots {
class Bot;
}
namespace player {
class Experience;
class HeroSkin;
class PlayerHealth;
class PlayerParams;
}  // namespace player
namespace realtime {
struct RoomPlayer;
}
namespace ui {
class SButton;
}

namespace hud {

class PlayersPanelModels;

// One row of the party panel: a room player's hero or a bot hero, with its name, level, hit points,
// experience, model picture, the leader's crown and the add-friend button. Names are drawn as
// written.
class PlayersItem final : public engine::Component {
 public:
  static constexpr float kHealthAgainDelay = 2.0f;  // seconds after a return from the background

  static void BindWidgets(engine::WidgetTable& t);
  // The first of the run's heroes that the player's client owns, bots aside; none yet: nullptr.
  static engine::GameObject* FindHero(std::int32_t actor);

  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Remembers the player and finds its hero among the run's heroes (none: no hero yet).
  void SetPlayer(const realtime::RoomPlayer& player);
  void SetPlayerSlot();
  // A player may name itself after its row was made: the panel's check reads the name again.
  void RefreshPlayerName();
  void SetBotSlot(bots::Bot& bot);
  // The hero's current model into a free slot; no slot free, no picture.
  void SetModel(PlayersPanelModels& models);
  void DeleteModel(PlayersPanelModels& models);
  void ShowCrown() { SetCrown(true); }
  void HideCrown() { SetCrown(false); }

  void OnHealthUpdate(int hitPoints);
  void OnLevelChange(int level);
  void OnExpBarChange(float fill);
  void AddToFriendsList();

  // 0 for a bot's row.
  std::int32_t actorNumber() const { return actorNumber_; }
  bots::Bot* GetBot() const { return bot_.get(); }
  engine::GameObject* playerGo() const { return playerGo_.get(); }
  int GetLevel() const { return curLvl_; }
  float GetExpVal() const { return expFillAmount_; }
  bool crownShown() const;
  engine::Text* playerName() const { return playerName_.get(); }
  engine::Text* lvlText() const { return lvlText_.get(); }
  engine::Text* hpText() const { return hpText_.get(); }
  engine::Image* hpBar() const { return hpBar_.get(); }
  engine::Image* expBar() const { return expBar_.get(); }
  engine::Image* playerImage() const { return playerImage_.get(); }
  ui::SButton* addToFriendButton() const { return addToFriendButton_.get(); }

 private:
  // Health, experience and level callbacks of the hero, and its experience asked for again.
  void WatchHero();
  void UnwatchHero();
  void SetCrown(bool shown);
  void ShowFriendButton(bool shown);
  engine::Routine ShowHealthLater();

  engine::Ref<engine::Text> playerName_;
  engine::Ref<engine::Text> lvlText_;
  engine::Ref<engine::Text> hpText_;
  engine::Ref<engine::Image> hpBar_;
  engine::Ref<engine::Image> expBar_;
  engine::Ref<engine::Image> playerImage_;
  engine::Ref<engine::GameObject> crown_;
  engine::Ref<ui::SButton> addToFriendButton_;
  std::int32_t actorNumber_ = 0;
  engine::Ref<engine::GameObject> playerGo_;
  engine::Ref<bots::Bot> bot_;
  engine::Ref<player::PlayerHealth> playerHealth_;
  engine::Ref<player::PlayerParams> playerParams_;
  engine::Ref<player::Experience> experience_;
  std::uint64_t healthListener_ = 0;
  std::uint64_t fillListener_ = 0;
  std::uint64_t levelListener_ = 0;
  int modelSlot_ = -1;
  int curLvl_ = 0;
  float expFillAmount_ = 0.0f;
};

}  // namespace hud
