#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace ui {

// The play area in a party: a member waits for the leader's start instead of a play button; the
// leader waits until no member is still in a run.
class ModesAndPlayButtons final : public engine::Component {
 public:
  static constexpr float checkPlayersInterval = 5;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  bool isPlayButtonShown() const;
  bool isWaitingForStart() const;
  bool isWaitingForPlayers() const;

 private:
  void OnInviteGroupAcceptClick();
  void OnPlayersGroupReset();
  engine::Routine CheckGroupPlayers();

  // The play controls' play button beside this object.
  engine::Ref<engine::GameObject> playButton_;
  engine::Ref<engine::GameObject> waitForStart_;
  engine::Ref<engine::GameObject> waitForPlayers_;
  core::Subscriptions subs_;
};

}  // namespace ui
