#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Tween;
class WidgetTable;
}  // namespace engine

namespace ui {

// The menu's announcement of a mode or the quests that a progress-pass reward has just opened: the
// picture and the name grow in, each with a sound, and only then may the player close it.
class OpenNewModesPanel final : public engine::Component {
 public:
  static constexpr const char* kSound = "itemStatChange";
  static constexpr float kStartScale = 2.0f;
  static constexpr float kGrowTime = 0.25f;
  static constexpr float kPause = 0.2f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Adventure and modes without a look announce nothing.
  void OnGameModeUnlock(const run::GameModeType& mode);
  void OnQuestsUnlock();
  // Also while showing: the new picture and name replace the old and the animation starts again.
  void Show();
  void Hide();

  bool isShown() const;
  const engine::GameObject* questsIcon() const { return questsIcon_.get(); }
  const engine::Image* gameModeImage() const { return gameModeImage_.get(); }
  const engine::Text* gameModeName() const { return gameModeName_.get(); }
  const engine::Button* closeButton() const { return closeButton_.get(); }

 private:
  void OnCloseClick();
  void PlayAnimation();

  engine::Ref<engine::GameObject> questsIcon_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Button> closeButton_;
  engine::Ref<engine::Image> gameModeImage_;
  engine::Ref<engine::Text> gameModeName_;
  std::shared_ptr<engine::Tween> animation_;
  core::Subscriptions subs_;
};

}  // namespace ui
