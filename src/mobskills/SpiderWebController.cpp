/*
 * Runs a web from its placing to its removal, slowing heroes and hiding spiders within its range.
 * OnPhotonInstantiate resets the state and calls Run, which switches on the hero collider and the
 * fade in. From then on heroes arrive through the collider's callbacks, while spiders are found by
 * Update's own distance test. RemoveWebRPC and OnDestroy both release whoever is still held
 * through RemoveSlows and LetSpidersGo. The flags running_ and removed_ decide whether Update and
 * Run do anything.
 */
#include "src/mobskills/SpiderWebController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobskills/SpiderInviseController.h"
#include "src/skills/attackobjects/SpiderWebPlayerCollider.h"

namespace mobskills {

void SpiderWebController::BindMethods(engine::MethodTable& t) {
  t.Rpc("RemoveWebRPC", &SpiderWebController::RemoveWebRPC, engine::Sender::Master());
}

void SpiderWebController::Awake() {
  playerCollider_ = GetComponent<skills::SpiderWebPlayerCollider>();
  range_ = GetComponent<engine::SphereCollider>();
  spiders_.reserve(2);
  if (skills::SpiderWebPlayerCollider* collider = playerCollider_.get()) {
    collider->SetOnPlayerEnter([this](engine::GameObject& hero) { OnPlayerEnter(hero); });
    collider->SetOnPlayerExit([this](engine::GameObject& hero) { OnPlayerExit(hero); });
  }
  std::vector<engine::MeshShape*> shapes;
  gameObject().GetComponentsInChildren(shapes, true);
  for (engine::MeshShape* shape : shapes) {
    meshRenderers_.emplace_back(shape);
    lookColors_.push_back(shape->color());
  }
  // Read before SetCutoff(1) overwrites it. The first shape's value becomes the fade target for
  // all of the web's shapes.
  if (!shapes.empty()) defaultCutOffVal_ = shapes.front()->GetFloat(kCutoff);
  SetCutoff(1);
}

void SpiderWebController::OnDestroy() {
  // A web whose time is up lets go of the hero still in it, and of the spider.
  RemoveSlows();
  LetSpidersGo();
  // The callbacks capture this web's bare pointer, so they are taken off the collider before the
  // web is gone.
  if (skills::SpiderWebPlayerCollider* collider = playerCollider_.get()) {
    collider->SetOnPlayerEnter(nullptr);
    collider->SetOnPlayerExit(nullptr);
  }
}

void SpiderWebController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Both flags are reset before Run, which returns at once while either is set. Clearing subs_
  // keeps a second instantiation of the same object from subscribing to the fight's end twice.
  removed_ = false;
  running_ = false;
  SetCutoff(1);
  subs_.Clear();
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    subs_.Add<dungeon::FightEndEvent>(this, &SpiderWebController::OnFightEnd);
  }
  Run();
}

void SpiderWebController::Run() {
  if (running_ || removed_) return;
  running_ = true;
  if (skills::SpiderWebPlayerCollider* collider = playerCollider_.get()) collider->Activate();
  if (appearCoroutine_) StopCoroutine(appearCoroutine_);
  appearCoroutine_ = StartCoroutine(FadeCutoff(defaultCutOffVal_));
}

float SpiderWebController::cutoff() const {
  const engine::MeshShape* first = meshRenderers_.empty() ? nullptr : meshRenderers_.front().get();
  return first ? first->GetFloat(kCutoff) : 1.0f;
}

void SpiderWebController::SetCutoff(float value) {
  // The drawn alpha follows the cut-off, so the web shows as much as it is cut in.
  const float shown = defaultCutOffVal_ < 1 ? std::clamp((1 - value) / (1 - defaultCutOffVal_), 0.0f, 1.0f) : 0.0f;
  for (std::size_t i = 0; i < meshRenderers_.size(); ++i) {
    if (engine::MeshShape* shape = meshRenderers_[i].get()) {
      shape->SetFloat(kCutoff, value);
      engine::Color c = lookColors_[i];
      c.a *= shown;
      shape->set_color(c);
    }
  }
}

// Starts from the present cut-off, so a web removed halfway through appearing fades out from where
// it stands. The handle is cleared at the end because shown() takes an empty one as a finished
// fade.
engine::Routine SpiderWebController::FadeCutoff(float to) {
  const float from = cutoff();
  float t = 0;
  while (t < 1) {
    SetCutoff(from + (to - from) * std::min(t, 1.0f));
    t = appearTime_ > 0 ? t + engine::Time::deltaTime() / appearTime_ : 1.0f;
    co_await engine::NextFrame{};
  }
  SetCutoff(to);
  appearCoroutine_ = {};
}

bool SpiderWebController::Holds(const SpiderInviseController& spider) const {
  return std::any_of(spiders_.begin(), spiders_.end(), [&](const auto& s) { return s.get() == &spider; });
}

void SpiderWebController::Update() {
  const engine::SphereCollider* range = range_.get();
  if (!running_ || removed_ || !range) return;
  const engine::Vector3 center = transform().position();
  const float radiusSquared = range->radius() * range->radius();
  // Compares squared lengths to spare the root: with radius 3, a spider 2.5 away gives 6.25
  // against 9 and is inside. Spiders whose state matches Holds are skipped, so Hide and Show are
  // called on a crossing and not on every frame. A dead spider is still listed here although its
  // Hide does nothing; its later Show then finds no such web and returns.
  for (SpiderInviseController* spider : SpiderInviseController::Live()) {
    const engine::Vector3 d = spider->transform().position() - center;
    const bool inside = glm::dot(d, d) <= radiusSquared;
    if (inside == Holds(*spider)) continue;
    if (inside) {
      spiders_.emplace_back(spider);
      spider->Hide(gameObject());
    } else {
      std::erase_if(spiders_, [&](const auto& s) { return s.get() == spider || !s.get(); });
      spider->Show(gameObject());
    }
  }
}

void SpiderWebController::LetSpidersGo() {
  for (const auto& held : spiders_) {
    if (SpiderInviseController* spider = held.get()) spider->Show(gameObject());
  }
  spiders_.clear();
}

void SpiderWebController::OnFightEnd(dungeon::FightStatusEventArgs*) {
  if (auto* view = GetComponent<realtime::NetworkView>(); view && !removed_) {
    view->RPC<&SpiderWebController::RemoveWebRPC>(realtime::RpcTarget::All);
  }
}

void SpiderWebController::RemoveWebRPC() {
  if (removed_) return;
  // Set before anything is released: it stops Update from catching the spiders again and makes a
  // repeated call harmless.
  removed_ = true;
  if (skills::SpiderWebPlayerCollider* collider = playerCollider_.get()) collider->Deactivate();
  RemoveSlows();
  // A web on its way out hides nobody, as its range test stops with it.
  LetSpidersGo();
  if (appearCoroutine_) StopCoroutine(appearCoroutine_);
  appearCoroutine_ = StartCoroutine(FadeCutoff(1));
  // Only the client owning the view destroys the web, after waiting as long as the fade out takes.
  const auto* view = GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) StartCoroutine(DestroyLater());
}

engine::Routine SpiderWebController::DestroyLater() {
  co_await engine::WaitForSeconds{appearTime_};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void SpiderWebController::OnPlayerEnter(engine::GameObject& hero) {
  if (!slowBuff_) return;
  // There is one wait at a time; a new entry replaces the pending one.
  if (waitCoroutine_) StopCoroutine(waitCoroutine_);
  waitCoroutine_ = StartCoroutine(WaitAndApply(engine::Ref<engine::GameObject>(&hero)));
}

// Covers both stages of a slow: one still waiting is stopped before it is applied, one already
// applied is forced to end. The buff may have run out by itself, hence the lock and the isRun
// check.
void SpiderWebController::OnPlayerExit(engine::GameObject& hero) {
  if (waitCoroutine_) StopCoroutine(waitCoroutine_);
  waitCoroutine_ = {};
  const auto entry = playersBuffs_.find(&hero);
  if (entry == playersBuffs_.end()) return;
  if (std::shared_ptr<effects::BuffBase> buff = entry->second.lock(); buff && buff->isRun()) buff->ForceStop();
  playersBuffs_.erase(entry);
}

// Takes a Ref because the hero can be destroyed while this waits across frames; it is looked up
// again after each one. slowBuff_ is not checked here, as OnPlayerEnter starts no wait without it.
engine::Routine SpiderWebController::WaitAndApply(engine::Ref<engine::GameObject> hero) {
  // A slow of that name from another web is waited out, so the hero carries one at a time.
  while (true) {
    engine::GameObject* go = hero.get();
    if (!go) co_return;
    const auto* buffs = go->GetComponent<effects::CurrentBuffs>();
    if (!buffs || !buffs->HaveBuff(slowBuff_->name)) break;
    co_await engine::NextFrame{};
  }
  waitCoroutine_ = {};
  engine::GameObject* go = hero.get();
  if (!go) co_return;
  std::shared_ptr<effects::BuffBase> buff = effects::BuffBase::AddBuff(*slowBuff_, *go, &gameObject(), &gameObject());
  // Kept as a weak pointer, so the web's record does not keep a finished buff alive.
  if (buff) playersBuffs_[go] = buff;
}

void SpiderWebController::RemoveSlows() {
  // The pending wait goes first, or it could still apply a slow after the web has let everyone go.
  if (waitCoroutine_) StopCoroutine(waitCoroutine_);
  waitCoroutine_ = {};
  for (auto& [hero, held] : playersBuffs_) {
    if (std::shared_ptr<effects::BuffBase> buff = held.lock(); buff && buff->isRun()) buff->ForceStop();
  }
  playersBuffs_.clear();
}

}  // namespace mobskills
