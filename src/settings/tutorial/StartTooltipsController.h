#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {
struct FightStatusEventArgs;
}
namespace core {
struct LearnSkillEventArgs;
struct PlayerLevelUpEventArgs;
}  // namespace core
namespace engine {
class CanvasGroup;
class MethodTable;
class Transform;
class WidgetTable;
}  // namespace engine

namespace settings {

// A new player's one-off hints in a run: the ultimate's (armed when the resource first reaches
// kUltHintValue, shown at the end of the room's fight as the master announces it, gone when the
// ultimate is used), the spell book's (at the first learned skill, then every fourth learn until
// the stats window is opened) and the stats window's (level-up reminders once it has been seen).
// Whether a hint was seen is kept in the account's server-synced store.
class StartTooltipsController final : public engine::Component {
 public:
  static constexpr std::int32_t kSceneViewId = 992;
  static constexpr float kUltHintValue = 30.0f;
  static constexpr const char* kUltFirstTooltipKey = "UltFirstTooltip";
  static constexpr const char* kSpellBookStartTooltipKey = "SpellBookStartTooltip";
  static constexpr const char* kPlayerStatsFirstTooltipKey = "PlayerStatsFirstTooltip";
  // Reminders after the first showing come once the counter has passed this.
  static constexpr int kReminderAfter = 2;

  static void BindWidgets(engine::WidgetTable& t);
  static void BindMethods(engine::MethodTable& t);
  // The scene's instance; none outside a run scene.
  static StartTooltipsController* Get();

  // The point the ultimate hint follows (the ultimate's slot); set with the scene.
  void SetUltTooltipPoint(engine::Transform* point);

  // The own hero's ultimate resource was set to kUltHintValue or more.
  void ShowStartUltTooltip();
  // Remote call of the master at a fight's end.
  void ShowUltTooltip();
  void HideUltTooltip();
  void HideSpellBookTooltip();
  void HidePlayerStatsTooltip();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool isUltTooltipActive() const { return isUltTooltipActive_; }
  int booksCounter() const { return booksCounter_; }
  int statsCounter() const { return statsCounter_; }

 private:
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void OnLearnSkill(core::LearnSkillEventArgs* const& args);
  void OnPlayerLevelUp(core::PlayerLevelUpEventArgs* const& args);
  void OnCharWindowChangeState(const bool& open);
  engine::Routine PlaceUltTooltip();
  void MoveUltTooltip();
  void HookUltActivation(bool hooked);

  engine::Ref<engine::CanvasGroup> ultStartTooltipCanvasGr_, ultTooltipCanvas_;
  engine::Ref<engine::Transform> ultTooltipPoint_;
  engine::Vector3 tooltipPos_{0, 0, 0};
  bool isUltTooltipActive_ = false;
  bool isPlacing_ = false;
  engine::Ref<engine::CanvasGroup> spellBookTooltipCanvasGr_;
  int booksCounter_ = 0;
  engine::Ref<engine::CanvasGroup> playerStatsTooltipCanvasGr_;
  int statsCounter_ = 0;
  core::Subscriptions subs_;
};

}  // namespace settings
