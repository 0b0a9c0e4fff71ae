/*
 * Counts what a hero does during a run, starting afresh whenever its network object is
 * instantiated. Damage, healing and destroyed objects are added directly from local events. Ended
 * fights, kills, gold, learned skills and bot names take a second path: the client that owns the
 * view checks the event and sends a remote call to all, and the receiver updates the counter on
 * each copy. The handlers that send therefore leave the counters alone, or the sender would count
 * twice.
 */
#include "src/player/hero/PlayerStatistic.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/UpdateSteamAchievementsEvent.h"
#include "src/bots/Bot.h"
#include "src/dungeon/objects/ObjectDestroyEvent.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/HealthEvents.h"
#include "src/skills/SkillEvents.h"

namespace player {

void PlayerStatistic::BindMethods(engine::MethodTable& t) {
  // Every counter call comes from the client that decides for the hero: for a bot, the master,
  // which owns its object.
  t.Rpc("FightEndRPC", &PlayerStatistic::FightEndRPC, engine::Sender::Owner());
  t.Rpc("SetGoldRPC", &PlayerStatistic::SetGoldRPC, engine::Sender::Owner());
  t.Rpc("GoldTakeRPC", &PlayerStatistic::GoldTakeRPC, engine::Sender::Owner());
  t.Rpc("SetKilledMobRPC", &PlayerStatistic::SetKilledMobRPC, engine::Sender::Owner());
  t.Rpc("SkillLearnRPC", &PlayerStatistic::SkillLearnRPC, engine::Sender::Owner());
  t.Rpc("SetNameRPC", &PlayerStatistic::SetNameRPC, engine::Sender::Owner());
  t.Rpc("OnApplyMobControlRPC", &PlayerStatistic::OnApplyMobControlRPC, engine::Sender::Owner());
}

// Without a view the answer is false, so such a hero never sends a counter call.
bool PlayerStatistic::IsMine() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// A bot's object belongs to the room, so the master is the one it is "mine" to.
bool PlayerStatistic::IsDecidingClient() const { return IsMine(); }

// The fallback of -1 stands for a hero without a view.
std::int32_t PlayerStatistic::OwnerActor() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view ? view->ownerActorNr() : -1;
}

std::int32_t PlayerStatistic::ViewId() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view ? view->viewID() : 0;
}

void PlayerStatistic::OnDestroy() { subs_.Clear(); }

void PlayerStatistic::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Old subscriptions go first, so an object instantiated again does not hear each event twice and
  // double its counts. Resetting the counters also puts pointsForStun back to 100.
  subs_.Clear();
  counters_ = {};
  const realtime::RoomPlayer* owner = realtime::RealtimeClient::Get().FindPlayer(OwnerActor());
  counters_.pl_name = net::PhotonPlayerExtensions::Get<std::string>(owner, net::PlayerProperty::Name);
  subs_.Add<core::DamageDealEvent>(this, &PlayerStatistic::OnDamageDeal);
  subs_.Add<core::PlayerHealEvent>(this, &PlayerStatistic::OnPlayerHeal);
  subs_.Add<core::PlayerGetDamageEvent>(this, &PlayerStatistic::OnPlayerGetDamage);
  subs_.Add<core::ObjectDestroyEvent>(this, &PlayerStatistic::OnObjectDestroy);
  subs_.Add<dungeon::FightEndEvent>(this, &PlayerStatistic::OnFightEnd);
  subs_.Add<core::MobDieEvent>(this, &PlayerStatistic::OnMobDie);
  subs_.Add<core::LearnSkillEvent>(this, &PlayerStatistic::OnLearnSkill);
  // A bot has no room player of its own: its master names it for everyone.
  const auto* bot = GetComponent<bots::Bot>();
  auto* view = GetComponent<realtime::NetworkView>();
  if (bot && view && IsDecidingClient()) {
    // This call replaces the name read from the room player above, and the view id lets the
    // receiver confirm that the name is meant for it.
    view->RPC<&PlayerStatistic::SetNameRPC>(realtime::RpcTarget::All, view->viewID(), bot->GetName());
  }
}

void PlayerStatistic::OnDamageDeal(core::DamageDealEventArgs* const& args) {
  // The attacker is compared by object address, so of all the heroes listening only the one that
  // dealt the damage adds it.
  if (!args || args->attacker != &gameObject()) return;
  counters_.damageDeal += args->val;
}

void PlayerStatistic::OnPlayerHeal(core::PlayerHealEventArgs* const& args) {
  if (!args || args->hero != &gameObject()) return;
  counters_.totalHeal += args->val;
}

void PlayerStatistic::OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args) {
  if (!args || args->hero != &gameObject()) return;
  // Taken and blocked damage are kept as separate sums, each from its own field of the event.
  counters_.damageGet += args->total_val;
  counters_.damageBlock += args->blocked_val;
  // Any such event breaks the streak, even one whose damage was fully blocked, because the amounts
  // are not looked at.
  if (IsMine()) counters_.noDamageRoomFinished = 0;
}

void PlayerStatistic::OnObjectDestroy(core::ObjectDestroyEventArgs* const&) { ++counters_.destroyObj; }

// Every client hears the fight end; the deciding client alone tells everyone, once per hero.
void PlayerStatistic::OnFightEnd(dungeon::FightStatusEventArgs* const& args) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!args || !view || !IsDecidingClient()) return;
  const dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  // Without a rooms controller or a known end room this is false, and the fight counts as an
  // ordinary room.
  const bool endRoom = rooms && rooms->endRoom() && *rooms->endRoom() == args->room;
  view->RPC<&PlayerStatistic::FightEndRPC>(realtime::RpcTarget::All, endRoom);
}

// Published on the killer's client only, which is the one that decides for the killing hero.
void PlayerStatistic::OnMobDie(core::MobDieEventArgs* const& args) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!args || !view || !IsDecidingClient()) return;
  // Both ids must match. Bot heroes share an actor number, so the actor alone could not tell two
  // of them apart; the view id does.
  if (args->damagerViewID != view->viewID() || args->killerPhotonId != view->ownerActorNr()) return;
  view->RPC<&PlayerStatistic::SetKilledMobRPC>(realtime::RpcTarget::All);
  // The kill is sent in any case, but gold only when there is some: a mob worth 0 gold causes one
  // call, a mob worth 5 causes two.
  if (args->gold > 0) view->RPC<&PlayerStatistic::SetGoldRPC>(realtime::RpcTarget::All, args->gold, view->viewID());
}

// Learning is published for the own hero only.
void PlayerStatistic::OnLearnSkill(core::LearnSkillEventArgs* const& args) {
  auto* view = GetComponent<realtime::NetworkView>();
  // The bot test is needed besides ownership, because a bot's object also counts as owned on the
  // master's client.
  if (!args || !view || !IsMine() || GetComponent<bots::Bot>()) return;
  view->RPC<&PlayerStatistic::SkillLearnRPC>(realtime::RpcTarget::All, args->name, view->ownerActorNr());
}

void PlayerStatistic::OnGoldTaken(int gold) {
  auto* view = GetComponent<realtime::NetworkView>();
  // Zero and negative amounts are dropped here, so a pick-up can only raise goldGet.
  if (gold <= 0 || !view || !IsDecidingClient()) return;
  view->RPC<&PlayerStatistic::GoldTakeRPC>(realtime::RpcTarget::All, gold, view->ownerActorNr());
}

void PlayerStatistic::FightEndRPC(bool endRoom) {
  // The end room raises both counters: from 2 levels and 9 rooms it leads to 3 levels and 10
  // rooms, while any other room leads to 2 and 10.
  if (endRoom) ++counters_.levelsCleared;
  ++counters_.roomsCleared;
  // The streak and its achievement belong to the player at this hero, never to a bot's master.
  if (!IsMine() || GetComponent<bots::Bot>()) return;
  // The streak is raised before it is published, so the event carries the new length. After three
  // rooms without damage it reports 3; a hit then resets it, and the next finished room reports 1.
  ++counters_.noDamageRoomFinished;
  backend::UpdateSteamAchievementsEventArgs finished(backend::Achievement::finishRoom, counters_.noDamageRoomFinished);
  // The arguments live on this function's stack, so their address is valid only until the function
  // returns.
  core::GlobalEventManager::Get().GetEvent<backend::UpdateSteamAchievementsEvent>().Publish(&finished);
}

void PlayerStatistic::SetGoldRPC(std::int32_t gold, std::int32_t viewId) {
  // Gold from kills is matched by view id, while GoldTakeRPC matches by actor; both add to the
  // same total.
  if (viewId == ViewId()) counters_.goldGet += gold;
}

void PlayerStatistic::GoldTakeRPC(std::int32_t gold, std::int32_t actor) {
  if (actor == OwnerActor()) counters_.goldGet += gold;
}

void PlayerStatistic::SetKilledMobRPC() { ++counters_.mobKill; }

void PlayerStatistic::SkillLearnRPC(const std::string& skillName, std::int32_t actor) {
  if (actor == OwnerActor()) counters_.skillLearn.push_back(skillName);
}

void PlayerStatistic::SetNameRPC(std::int32_t viewId, const std::string& name) {
  if (viewId == ViewId()) counters_.pl_name = name;
}

// The points arrive already worked out by the sender and are added as they are; pointsForStun is
// not applied here.
void PlayerStatistic::OnApplyMobControlRPC(std::int32_t points) { counters_.controlPoints += points; }

}  // namespace player
