#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/NetworkObserver.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
class Text;
}

namespace player {

class AnimatorIK;
class Health;
class PlayerController;
struct HeroModelData;

// The hero's network face: it tells the game that a hero exists or is gone, keeps the copies' hit
// points and head-look point in step with the owner's, switches the hero's solid body for the whole
// room and notices a room player leaving. Networked characters that are not heroes (no
// PlayerController) skip the hero-only steps.
class NetworkPlayer final : public engine::Component,
                            public realtime::RealtimeCallbacks,
                            public realtime::NetworkObserver {
 public:
  static void BindMethods(engine::MethodTable& t);

  // The room-map teleport refuses to bring the local hero to a hero with this set.
  bool isTeleporting() const { return isTeleporting_; }
  const std::string& playerName() const { return playerName_; }
  // Authored: the marker under the local player's own hero.
  void set_circle(engine::GameObject* circle) { circle_ = circle; }
  // The name over the hero is the one on its bar, where the others' heroes show name and level
  // together: the player's own, or the one a transformation gave it. None while it has no bar.
  engine::Text* playerNameField() const;
  engine::GameObject* circle() const { return circle_.get(); }
  // The head look of the model being shown; switched on.
  void set_animatorIK(AnimatorIK* animatorIK);

  void Awake() override;
  void OnDestroy() override;
  // A hero taken back into its pool (its owner destroyed it for the room) leaves the party as a
  // destroyed one does, so every client holds the same heroes whether its copy was pooled or not.
  void OnDespawned();
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnPhotonPlayerDisconnected(const realtime::RoomPlayer& player) override;
  // A master that left for good had no master to clear its hero away: the new one does.
  void OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) override;
  // A bot's name may reach the room after its hero: shown when it comes.
  void OnPhotonCustomRoomPropertiesChanged(const engine::ValueDict& changed) override;
  // Hit points, then the head-look point (null while the writer has no model, so whatever state
  // follows keeps its place).
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;

  // Sends "SetActiveStateRPC" to all players.
  void SetActiveState(bool active);
  // Enables or disables the hero's capsule collider.
  void SetActiveStateRPC(bool active);
  // Only the owner's client sends "SetNameRPC" to all; the default is the creating player's (or
  // bot's) name. A transformation shows another name for its time.
  void SetPlayerName(const std::string& name);
  void SetDefaultName() { SetPlayerName(playerName_); }
  void SetNameRPC(const std::string& name);

 private:
  bool IsOwnPlayerHero() const;
  void OnNewModel(HeroModelData* const& data);
  void EnableAnimatorIK();
  void ShowName(const std::string& name);
  void ShowCircle(bool shown);
  engine::Routine TellDirectorCurrentPlayer();

  engine::Ref<Health> health_;
  engine::Ref<PlayerController> playerController_;
  engine::Ref<AnimatorIK> animatorIK_;
  float lookSpeed_ = 6;
  engine::Ref<engine::GameObject> circle_;
  std::string playerName_;
  bool isTeleporting_ = false;
  core::Subscriptions subs_;
};

}  // namespace player
