#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Sequence;
class WidgetTable;
}  // namespace engine

namespace perks {

// The run HUD's announcement of the own Pirate's luck: a popup that shrinks from three times its
// size, holds, and on closing asks the level-up window for the extra choice. The choice opens only
// through it; every announcement asks once.
class PirateLuckPanel final : public engine::Component {
 public:
  static constexpr float kShrinkSeconds = 0.4f;
  static constexpr float kHoldSeconds = 1.5f;
  static constexpr float kStartScale = 3.0f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void ShowAnimation();
  bool isShown() const;
  // The popup's scale; 1 at rest.
  float contentScale() const;

 private:
  void Close();

  engine::Ref<engine::GameObject> content_;
  std::vector<std::shared_ptr<engine::Sequence>> sequences_;
  core::Subscriptions subs_;
};

}  // namespace perks
