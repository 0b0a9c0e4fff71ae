/*
 * Reports heroes coming and going, shows their names and carries hit points and look point between
 * clients. A new bot only takes its name, while a player's hero publishes the create event and,
 * when owned here, is handed to GameManager a frame later. Room callbacks reach this component on
 * each hero, so IsOwnPlayerHero leaves the room-wide work to the local player's one.
 * OnPhotonSerializeView writes and reads the same two values, whose order must match on both
 * sides.
 */
#include "src/player/hero/NetworkPlayer.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/player/health/Health.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/HeroModelData.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/GameManager.h"

namespace player {

void NetworkPlayer::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetActiveStateRPC", &NetworkPlayer::SetActiveStateRPC, engine::Sender::Owner());
  t.Rpc("SetNameRPC", &NetworkPlayer::SetNameRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &NetworkPlayer::OnDespawned);
}

void NetworkPlayer::Awake() {
  health_ = Health::GetHealth(&gameObject());
  playerController_ = GetComponent<PlayerController>();
  subs_.Add<NewModelInstantiateEvent>(this, &NetworkPlayer::OnNewModel);
}

// Subscriptions go first, so no model event reaches a hero being torn down. A hero that was pooled
// and is destroyed later publishes the destroyed event twice, so its listeners have to accept a
// repeat.
void NetworkPlayer::OnDestroy() {
  subs_.Clear();
  OnDespawned();
}

void NetworkPlayer::OnDespawned() {
  // The arguments live on the stack: a listener must not keep the pointer after the call.
  core::NetworkPlayerDestroyedEventArgs args(&gameObject());
  core::GlobalEventManager::Get().GetEvent<core::NetworkPlayerDestroyedEvent>().Publish(&args);
}

// The bot check is needed because bots' heroes count as the master's own on its client.
bool NetworkPlayer::IsOwnPlayerHero() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return playerController_ && view && view->isMine() && !GetComponent<bots::Bot>();
}

void NetworkPlayer::OnNewModel(HeroModelData* const& data) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!data || !view || view->viewID() != data->GetOwnerViewID()) return;
  set_animatorIK(data->GetAnimatorIK());
}

void NetworkPlayer::set_animatorIK(AnimatorIK* animatorIK) {
  animatorIK_ = animatorIK;
  EnableAnimatorIK();
}

void NetworkPlayer::EnableAnimatorIK() {
  if (AnimatorIK* ik = animatorIK_.get()) ik->set_enabled(true);
}

engine::Text* NetworkPlayer::playerNameField() const {
  const PlayerHealth* health = PlayerHealth::GetPlayerHealth(&gameObject());
  const hud::PlayerHealthBar* bar = health ? health->GetHPBar() : nullptr;
  return bar ? bar->playerName() : nullptr;
}

// Without a bar the text is dropped, not kept for later.
void NetworkPlayer::ShowName(const std::string& name) {
  if (engine::Text* label = playerNameField()) label->set_text(name);
}

void NetworkPlayer::ShowCircle(bool shown) {
  if (engine::GameObject* circle = circle_.get()) circle->SetActive(shown);
}

void NetworkPlayer::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Asked again in case Awake found no health component.
  if (!health_) health_ = Health::GetHealth(&gameObject());
  EnableAnimatorIK();
  if (!playerController_) return;
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  // Bots leave before the create event, yet OnDespawned publishes the destroyed event for them
  // too, so a listener can be told of the end of a hero it never heard of.
  if (const bots::Bot* bot = GetComponent<bots::Bot>()) {
    playerName_ = bot->GetName();
    ShowName(playerName_);
    ShowCircle(false);
    return;
  }
  core::NetworkPlayerCreateEventArgs args(&gameObject(), view);
  core::GlobalEventManager::Get().GetEvent<core::NetworkPlayerCreateEvent>().Publish(&args);
  const realtime::RoomPlayer* creator = realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr());
  playerName_ = creator ? creator->nickName : "";
  ShowCircle(view->isMine());
  // The own hero's name is kept in playerName_ but not written to its bar here; only the others'
  // names are.
  if (view->isMine()) {
    StartCoroutine(TellDirectorCurrentPlayer());
  } else {
    ShowName(playerName_);
  }
}

void NetworkPlayer::SetPlayerName(const std::string& name) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  view->RPC<&NetworkPlayer::SetNameRPC>(realtime::RpcTarget::All, name);
}

// playerName_ stays as it was, which is what lets SetDefaultName bring the first name back after a
// transformation.
void NetworkPlayer::SetNameRPC(const std::string& name) { ShowName(name); }

engine::Routine NetworkPlayer::TellDirectorCurrentPlayer() {
  co_await engine::NextFrame{};
  run::GameManager::Get().SetCurPlayer(&gameObject());
}

void NetworkPlayer::OnPhotonPlayerDisconnected(const realtime::RoomPlayer& player) {
  // Without this check the departure would be reported once for each hero on this client.
  if (!IsOwnPlayerHero()) return;
  const engine::Value* stored = realtime::Properties::Find(player.customProperties, net::PlayerPropertyKey(net::PlayerProperty::Name));
  const std::string* typed = stored ? stored->as<std::string>() : nullptr;
  const std::string name = typed ? *typed : "";
  engine::Log::Info("OnPhotonPlayerDisconnected");
  engine::Log::Info("player " + name + " disconnected");
  run::GameManager::Get().OnPlayerDisconnect(name);
  core::GlobalEventManager::Get().GetEvent<net::PlayerDisconnectEvent>().Publish(&player);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Comes last, so the game and the event's listeners hear of the departure before the player's
  // objects are destroyed. Only the master does it, as the removal is for the whole room.
  if (client.isMasterClient()) client.DestroyPlayerObjects(player.actorNumber);
}

void NetworkPlayer::OnPhotonCustomRoomPropertiesChanged(const engine::ValueDict& changed) {
  const bots::Bot* bot = playerController_ ? GetComponent<bots::Bot>() : nullptr;
  if (!bot) return;
  // The key holds the bot's id, so another bot's new name does not touch this hero.
  const engine::Value key(bots::Bot::PropertyKey(bot->id(), bots::BotPhotonProperty::botName));
  if (!realtime::Properties::Find(changed, key)) return;
  playerName_ = bot->GetName();
  ShowName(playerName_);
}

void NetworkPlayer::OnMasterClientSwitched(const realtime::RoomPlayer&) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!IsOwnPlayerHero() || !client.isMasterClient()) return;
  for (NetworkPlayer* hero : engine::FindObjectsOfType<NetworkPlayer>()) {
    realtime::NetworkView* view = hero->GetComponent<realtime::NetworkView>();
    // A hero goes only if its owner is no longer in the room. Bots are left out, since the master
    // answers for them and they stay when it changes.
    if (view && !hero->GetComponent<bots::Bot>() && view->viewID() != 0 && !client.FindPlayer(view->ownerActorNr())) {
      engine::Log::Info("The hero of the player who left with the mastership goes");
      client.Destroy(*view);
    }
  }
}

void NetworkPlayer::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  // Writer and reader both stop here for characters that are not heroes, so neither side touches
  // the stream.
  if (!playerController_) return;
  AnimatorIK* ik = animatorIK_.get();
  if (stream.isWriting()) {
    const Health* health = health_.get();
    stream.SendNext(static_cast<std::int32_t>(health ? health->health() : 0));
    stream.SendNext(ik ? engine::Value(ik->GetLookPoint()) : engine::Value());
    return;
  }
  const engine::Value hp = stream.ReceiveNext();
  if (const auto* value = hp.as<std::int32_t>(); value && health_) health_->SetHealth(*value);
  // Read even when there is no model here to turn, so the reader takes as many values as the
  // writer sent.
  const engine::Value look = stream.ReceiveNext();
  const auto* point = look.as<engine::Vector3>();
  if (!point || !ik) return;
  // Moves the look point part of the way on each update received. With a speed of 6 and a frame of
  // 0.02 s, t is 0.12, so a point 10 units off comes 1.2 units closer. The clamp keeps frames
  // longer than 1/6 s from overshooting.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * lookSpeed_);
  const engine::Vector3 moved = glm::mix(ik->GetLookPoint(), *point, t);
  ik->SetLookPoint(moved.x, moved.y, moved.z);
}

void NetworkPlayer::SetActiveState(bool active) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) {
    engine::Log::Error("NetworkPlayer: the hero has no networked view; its active state is not sent");
    return;
  }
  view->RPC<&NetworkPlayer::SetActiveStateRPC>(realtime::RpcTarget::All, active);
}

// Only the collider is switched; the hero object stays active and its components go on running.
void NetworkPlayer::SetActiveStateRPC(bool active) {
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(active);
}

}  // namespace player
