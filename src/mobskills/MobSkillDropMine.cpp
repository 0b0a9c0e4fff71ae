/*
 * Throws a volley of bombs to packed points on every client and turns each landing into a numbered
 * mine. CastMines sends the points and the master's next id; DropMines sets the client's counter
 * to that id, and Lay takes a number from it at each landing. A mine that is set off reports its
 * number by RPC, and ExplodeMine blows the mine of that number on each client. If the report comes
 * before the landing, the number waits in blownEarly_ and Lay then skips that mine. The counter
 * and the count of bombs in flight are shared by all casters on a client.
 */
#include "src/mobskills/MobSkillDropMine.h"

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/attackobjects/FlyingBomb.h"
#include "src/skills/attackobjects/HeroesInReach.h"
#include "src/skills/attackobjects/Mine.h"

namespace mobskills {

namespace {
constexpr float kGroundHeight = 0.25f;

// The next mine id, one for every caster of a client, and the bombs still in flight, which lay
// the ids from there on.
struct NextMineId {
  // Both values outlive a single caster and belong to the client, so mines of different casters do
  // not draw from separate counters.
  std::int32_t id = 0;
  int inFlight = 0;
};
std::int32_t& NextId() { return engine::ClientStatic<NextMineId>().id; }
int& InFlight() { return engine::ClientStatic<NextMineId>().inFlight; }
}  // namespace

void MobSkillDropMine::BindMethods(engine::MethodTable& t) {
  t.Rpc("DropMines", &MobSkillDropMine::DropMines, engine::Sender::Owner());
  t.Rpc("ExplodeMine", &MobSkillDropMine::ExplodeMine, engine::Sender::Anyone());
  t.Method("OnDespawned", &MobSkillDropMine::OnDespawned);
}

void MobSkillDropMine::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobSkillDropMine::OnPhotonInstantiate(const realtime::MessageInfo&) {
  mines_.clear();
  blownEarly_.clear();
  // SetValues has to come before this, since calling it afterwards would overwrite the damage
  // worked out here.
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

void MobSkillDropMine::OnDespawned() {
  blownEarly_.clear();
  // The list is emptied before the first explosion, so none of these mines can be found by id
  // while they blow up.
  for (const engine::Ref<skills::Mine>& mine : std::exchange(mines_, {})) {
    if (mine) mine->Explode();
  }
}

std::size_t MobSkillDropMine::liveMines() const {
  return static_cast<std::size_t>(
      std::count_if(mines_.begin(), mines_.end(), [](const engine::Ref<skills::Mine>& mine) { return mine.get() != nullptr; }));
}

void MobSkillDropMine::CastMines() {
  const mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view || !controller->IsBoss()) return;
  // The limit only decides whether to throw: with count 5 and 4 mines left, the cast still asks
  // for 5 new points.
  if (static_cast<int>(liveMines()) >= values_.count) return;
  const BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position());
  if (!arena) return;
  const engine::Vector3 center = arena->GetCenterPointPosition();
  const MobSkillCast::PackedPoints points =
      MobSkillCast::ScatterAround(center, values_.dropDistance, values_.count, kGroundHeight);
  view->RPC<&MobSkillDropMine::DropMines>(realtime::RpcTarget::All, points.x, points.z, NextId());
}

void MobSkillDropMine::DropMines(const std::vector<std::int32_t>& xPos, const std::vector<std::int32_t>& zPos,
                                 std::int32_t id) {
  mobs::MobController* controller = mobController_.get();
  if (!controller) return;
  if (xPos.size() != zPos.size()) {
    engine::Log::Error("DropMines with " + std::to_string(xPos.size()) + " x and " + std::to_string(zPos.size()) +
                       " z positions; the extra ones are dropped");
  }
  // Numbers are given at landing, not at the throw. From id 12, three landings on this client get
  // 12, 13 and 14.
  NextId() = id;
  // Worked out once per volley and kept, because the mines are laid only later, when the bombs
  // land.
  fullDamage_ = MobSkillCast::ModeAdjustedDamage(*controller, values_.damage);
  for (std::size_t i = 0; i < std::min(xPos.size(), zPos.size()); ++i) {
    skills::FlyingBomb* bomb = MobSkillCast::LaunchBomb(gameObject(), values_.prefab);
    if (!bomb) return;
    skills::FlyingBomb::Throw thrown;
    thrown.endPoint = engine::Vector3(MobSkillCast::Unpack(static_cast<std::int16_t>(xPos[i])), kGroundHeight,
                                      MobSkillCast::Unpack(static_cast<std::int16_t>(zPos[i])));
    thrown.playSound = false;
    // The caster may be gone when the bomb lands.
    thrown.onExplode = [self = engine::Ref<MobSkillDropMine>(this)](skills::FlyingBomb& landed) {
      // Lowered before the caster is looked up, because the count belongs to the client and must
      // fall even when the caster is gone. It does not go below 0.
      InFlight() = std::max(0, InFlight() - 1);
      if (MobSkillDropMine* skill = self.get()) skill->Lay(landed);
    };
    bomb->Set(std::move(thrown), &gameObject());
    // Counted before Run, so a bomb that lands within that call lowers a count it is already part
    // of.
    ++InFlight();
    bomb->Run();
  }
  skills::HeroesInReach::PlayNearHero("rocketExplode", transform().position());
}

void MobSkillDropMine::Lay(skills::FlyingBomb& bomb) {
  const engine::Vector3 at(bomb.transform().position().x, kGroundHeight, bomb.transform().position().z);
  // The number is used up even if no mine is laid below, so the mines that land later keep the
  // numbers other clients expect.
  const std::int32_t id = NextId()++;
  if (const auto blown = std::find(blownEarly_.begin(), blownEarly_.end(), id); blown != blownEarly_.end()) {
    blownEarly_.erase(blown);
    return;
  }
  engine::GameObject* go = core::PoolsManager::Inst(values_.minePrefab, at, engine::Quaternion(1, 0, 0, 0));
  auto* mine = go ? go->GetComponent<skills::Mine>() : nullptr;
  if (!mine) {
    engine::Log::Error("mob " + gameObject().name() + ": mine template \"" + values_.minePrefab + "\" makes no mine");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  skills::Mine::Values laid;
  laid.damage = fullDamage_;
  laid.radius = values_.radius;
  laid.id = id;
  laid.owner = &gameObject();
  // Setting off a mine only sends its id to all; the Explode call is made in ExplodeMine, on this
  // client too. The caster is held by Ref because the mine may outlast it, and then nothing is
  // sent.
  laid.onExplode = [self = engine::Ref<MobSkillDropMine>(this)](skills::Mine& triggered) {
    MobSkillDropMine* skill = self.get();
    auto* view = skill ? skill->GetComponent<realtime::NetworkView>() : nullptr;
    if (view) view->RPC<&MobSkillDropMine::ExplodeMine>(realtime::RpcTarget::All, triggered.ID());
  };
  mine->Set(std::move(laid));
  mine->Init();
  mines_.emplace_back(mine);
}

void MobSkillDropMine::ExplodeMine(std::int32_t id) {
  const auto found = std::find_if(mines_.begin(), mines_.end(),
                                  [id](const engine::Ref<skills::Mine>& mine) { return mine && mine->ID() == id; });
  if (found == mines_.end()) {
    // Set off on a client whose bomb landed sooner: this one's is still in flight. Any client may
    // report a mine, so only the ids the bombs in flight will lay are kept, each once.
    const std::int64_t ahead = static_cast<std::int64_t>(id) - NextId();
    const bool known = std::find(blownEarly_.begin(), blownEarly_.end(), id) != blownEarly_.end();
    if (ahead >= 0 && ahead < InFlight() && !known) blownEarly_.push_back(id);
    return;
  }
  skills::Mine* mine = found->get();
  // The pointer is taken first because erasing invalidates found. The mine leaves the list before
  // it blows, so a repeated report no longer finds it.
  mines_.erase(found);
  mine->Explode();
}

}  // namespace mobskills
