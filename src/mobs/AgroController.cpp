/*
 * Keeps a table of how much aggro each hero has drawn from this mob and picks targets from it.
 * Damage taken in combat raises an entry; death, leaving, distance and despawning set it to 0.
 * Entries stay in the table when zeroed, so a known hero can still be chosen, and the table is
 * emptied only when the mob is instantiated anew. The periodic distance check runs from
 * instantiation to despawn.
 */
#include "src/mobs/AgroController.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/PlayersInAgroRange.h"
#include "src/player/ObjectRegistry.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobs {

namespace {
// Room for a full party and its bots: aggro from a hit never allocates.
constexpr std::size_t kTableRoom = 8;

// The hero signals are shared by the controllers rather than owned by one, so a single event
// reaches every subscribed mob.
struct HeroNotifications {
  engine::Signal<engine::GameObject*> spawn;
  engine::Signal<engine::GameObject*> die;
  engine::Signal<engine::GameObject*> leftGame;
};

// A hero without a Health counts as alive.
bool IsDead(const engine::GameObject& hero) {
  const player::Health* health = player::Health::GetHealth(&hero);
  return health && health->isDead();
}

bool HasPerk(const engine::GameObject& hero, player::PerkType perk) {
  const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(&hero);
  return perks && perks->HavePerk(perk);
}

// Picks evenly among the entries whose hero still exists and passes keep, or returns null if none
// does. Aggro plays no part, so entries at 0 take part too.
template <class Keep>
engine::GameObject* RandomEntry(const std::vector<AgroPlayer>& list, Keep keep) {
  std::vector<engine::GameObject*> pool;
  for (const AgroPlayer& entry : list) {
    if (engine::GameObject* hero = entry.player.get(); hero && keep(*hero)) pool.push_back(hero);
  }
  if (pool.empty()) return nullptr;
  // The index relies on Range leaving out its upper bound.
  return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}
}  // namespace

void AgroController::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &AgroController::OnDespawned); }

AgroController* AgroController::GetAgroController(const engine::GameObject* go) {
  return engine::Singleton<player::ObjectRegistry<AgroController>>::Get().Find(go);
}

engine::Signal<engine::GameObject*>& AgroController::onPlayerSpawn() { return engine::ClientStatic<HeroNotifications>().spawn; }
engine::Signal<engine::GameObject*>& AgroController::onPlayerDie() { return engine::ClientStatic<HeroNotifications>().die; }
engine::Signal<engine::GameObject*>& AgroController::onPlayerLeftGame() {
  return engine::ClientStatic<HeroNotifications>().leftGame;
}

void AgroController::Awake() {
  engine::Singleton<player::ObjectRegistry<AgroController>>::Get().Add(gameObject(), *this);
  agroList_.reserve(kTableRoom);
  mobHealth_ = GetComponent<player::MobHealth>();
  mobController_ = GetComponent<MobController>();
  agroRange_ = GetComponent<PlayersInAgroRange>();
  // The listener ids are kept because OnDestroy needs them: these signals outlive the mob, and the
  // callbacks capture it.
  heroDieListener_ = onPlayerDie().Subscribe([this](engine::GameObject* hero) { OnHeroGone(hero); });
  heroLeftListener_ = onPlayerLeftGame().Subscribe([this](engine::GameObject* hero) { OnHeroGone(hero); });
  if (player::MobHealth* health = mobHealth_.get()) {
    damageListener_ = health->onGetDamaged.Subscribe(
        [this](int damage, engine::GameObject* damager, const std::any* data) { OnDamaged(damage, damager, data); });
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { ResetAgro(); });
  }
}

void AgroController::OnDestroy() {
  engine::Singleton<player::ObjectRegistry<AgroController>>::Get().Remove(gameObject(), *this);
  onPlayerDie().Unsubscribe(heroDieListener_);
  onPlayerLeftGame().Unsubscribe(heroLeftListener_);
  if (player::MobHealth* health = mobHealth_.get()) {
    health->onGetDamaged.Unsubscribe(damageListener_);
    health->onDie.Unsubscribe(dieListener_);
  }
  onAgroAfterDamage.UnsubscribeAll();
}

void AgroController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Stops a check still running from an earlier use, so that only one loop works on the table.
  if (removeFarPlayers_) StopCoroutine(removeFarPlayers_);
  agroList_.clear();
  removeFarPlayers_ = StartCoroutine(RemoveFarPlayers());
}

void AgroController::OnDespawned() {
  if (removeFarPlayers_) StopCoroutine(removeFarPlayers_);
  removeFarPlayers_ = {};
  ResetAgro();
}

// Gate for adding and setting aggro: pets are refused, and so is everyone while the mob is out of
// combat or has no controller. Lowering aggro to 0 does not pass through it.
bool AgroController::Accepts(const engine::GameObject* hero) const {
  if (!hero || hero->tag() == "Pet") return false;
  const MobController* mob = mobController_.get();
  return mob && mob->IsInCombat();
}

// The pointer leads into the vector and holds only until the next push_back, which may move the
// entries.
AgroPlayer* AgroController::Find(const engine::GameObject* hero) {
  for (AgroPlayer& entry : agroList_) {
    if (entry.player.get() == hero) return &entry;
  }
  return nullptr;
}

// Adds to what the hero already has, where SetAgro replaces it: 30 and then 20 make 50 here, but
// 20 there.
void AgroController::AddAgro(engine::GameObject* hero, std::int32_t amount) {
  if (!Accepts(hero)) return;
  if (AgroPlayer* entry = Find(hero)) {
    entry->agro += amount;
  } else {
    agroList_.push_back({engine::Ref<engine::GameObject>(hero), amount});
  }
}

void AgroController::SetAgro(engine::GameObject* hero, std::int32_t amount) {
  if (!Accepts(hero)) return;
  if (AgroPlayer* entry = Find(hero)) {
    entry->agro = amount;
  } else {
    agroList_.push_back({engine::Ref<engine::GameObject>(hero), amount});
  }
}

// An unknown hero has 0, the same as one whose aggro was reset.
std::int32_t AgroController::GetAgro(const engine::GameObject* hero) const {
  for (const AgroPlayer& entry : agroList_) {
    if (entry.player.get() == hero) return entry.agro;
  }
  return 0;
}

// Starts from 0, so an empty table gives 0. It applies none of the filters of GetMostArgoPlayer,
// so the value may belong to a hero that method would skip.
std::int32_t AgroController::GetHighestAgro() const {
  std::int32_t highest = 0;
  for (const AgroPlayer& entry : agroList_) highest = std::max(highest, entry.agro);
  return highest;
}

void AgroController::CleanAgroForGO(const engine::GameObject* hero) {
  if (AgroPlayer* entry = Find(hero)) entry->agro = 0;
}

void AgroController::ResetAgro() {
  for (AgroPlayer& entry : agroList_) entry.agro = 0;
}

void AgroController::OnDamaged(int damage, engine::GameObject* damager, const std::any*) {
  // Accepts is tested here as well as in AddAgro, so that a refused hit does not raise
  // onAgroAfterDamage either.
  if (!damager || damager->tag() != "Player" || !Accepts(damager)) return;
  AddAgro(damager, damage);
  if (!onAgroAfterDamage.empty()) onAgroAfterDamage.Emit();
}

void AgroController::OnHeroGone(engine::GameObject* hero) {
  // The shared signals also reach disabled mobs, which leave their tables alone.
  if (isActiveAndEnabled()) CleanAgroForGO(hero);
}

// Returns the eligible hero with the highest aggro, or null. Dead, inactive and out-of-range
// heroes are passed over, as are bots on a jinn and, unless isBoss is set, heroes on a boss.
// Without a range sensor, distance is not considered.
engine::GameObject* AgroController::GetMostArgoPlayer(bool isBoss) const {
  const PlayersInAgroRange* sensor = agroRange_.get();
  const float coef = isBoss ? 2.0f : 1.0f;
  engine::GameObject* best = nullptr;
  std::int32_t bestAgro = 0;
  for (const AgroPlayer& entry : agroList_) {
    engine::GameObject* hero = entry.player.get();
    if (!hero || IsDead(*hero) || !hero->activeInHierarchy()) continue;
    if (const bots::Bot* bot = bots::BotsController::GetBot(hero); bot && bot->isOnJinn()) continue;
    if (!isBoss) {
      if (const player::PlayerHealth* health = player::PlayerHealth::GetPlayerHealth(hero); health && health->isOnBoss()) continue;
    }
    // Only a lower value is skipped, so ties go to the later entry: 5, 9, 9 gives the third. As
    // bestAgro starts at 0, a hero with 0 aggro can be chosen when nobody has more, but one below
    // 0 cannot.
    if (entry.agro < bestAgro) continue;
    if (sensor && !sensor->IsOnAgroRange(*hero, coef)) continue;
    // Set only after every filter, so a hero who is out of range does not raise the bar for the
    // rest.
    best = hero;
    bestAgro = entry.agro;
  }
  return best;
}

engine::GameObject* AgroController::GetRandomPlayer() const {
  return RandomEntry(agroList_, [](const engine::GameObject& hero) {
    return !IsDead(hero) && !HasPerk(hero, player::PerkType::invisible);
  });
}

// Unlike GetRandomPlayer, this tests only for the stun: dead or invisible heroes stay in the draw.
engine::GameObject* AgroController::GetRandomNotStunnedPlayer() const {
  return RandomEntry(agroList_, [](const engine::GameObject& hero) { return !HasPerk(hero, player::PerkType::stuned); });
}

// Loops until it is stopped through its handle. Other clients keep looping without touching the
// table, so one that becomes master takes over at its next check.
engine::Routine AgroController::RemoveFarPlayers() {
  for (;;) {
    if (realtime::RealtimeClient::Get().isMasterClient()) {
      const engine::Vector3 mob = transform().position();
      // The mob's height is taken as 0 for the distance.
      const engine::Vector3 ground(mob.x, 0.0f, mob.z);
      for (AgroPlayer& entry : agroList_) {
        const engine::GameObject* hero = entry.player.get();
        // Zeroes the entry instead of erasing it, which also keeps the loop over the table valid.
        if (entry.agro > 0 && hero && glm::distance(ground, hero->transform().position()) > kFarDistance) entry.agro = 0;
      }
    }
    co_await engine::WaitForSeconds{kFarCheckInterval};
  }
}

}  // namespace mobs
