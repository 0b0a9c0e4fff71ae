/*
 * Makes a mob's body meshes transparent while webs hold it. The webs drive it by looping over
 * Live(), which Awake and OnDestroy keep up to date, and by calling Hide and Show as a spider
 * crosses their edge. webs_ is the shared state: only its step from empty to one entry, or back to
 * empty, swaps the perk, toggles the health bar and starts a Fade. A new Fade first stops the one
 * running, so two never write the colours at once.
 */
#include "src/mobskills/SpiderInviseController.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/MeshShape.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobskills {

namespace {
struct LiveSpiders {
  std::vector<SpiderInviseController*> spiders;
};
}  // namespace

std::vector<SpiderInviseController*>& SpiderInviseController::LiveList() {
  return engine::ClientStatic<LiveSpiders>().spiders;
}

const std::vector<SpiderInviseController*>& SpiderInviseController::Live() { return LiveList(); }

void SpiderInviseController::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  perks_ = GetComponent<player::PlayerPerks>();
  LiveList().push_back(this);
}

void SpiderInviseController::OnDestroy() { std::erase(LiveList(), this); }

// Fills meshRenderers_ and defaultMat_ side by side: entry i of one belongs to entry i of the
// other. It has to run before the first alpha change, as the colours read here are what
// WearDefault later puts back.
void SpiderInviseController::CollectRenderers() {
  // The body's shapes are built after this component; they are gathered once it is in the world.
  if (!meshRenderers_.empty()) return;
  std::vector<engine::MeshShape*> shapes;
  gameObject().GetComponentsInChildren(shapes, true);
  for (engine::MeshShape* shape : shapes) {
    meshRenderers_.emplace_back(shape);
    defaultMat_.push_back(shape->color());
  }
}

void SpiderInviseController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  CollectRenderers();
  // Stopped before WearDefault below, or a fade still running would overwrite the restored colours
  // on its next frame.
  StopFades();
  if (player::MobHealth* health = mobHealth_.get()) health->ShowHpBar();
  if (player::PlayerPerks* perks = perks_.get()) perks->RemovePerk(player::PerkType::mob_invisible);
  webs_.clear();
  WearDefault();
}

float SpiderInviseController::alpha() const {
  const engine::MeshShape* first = meshRenderers_.empty() ? nullptr : meshRenderers_.front().get();
  return first ? first->color().a : 1.0f;
}

void SpiderInviseController::Hide(engine::GameObject& web) {
  if (Dead()) return;
  CollectRenderers();
  if (webs_.empty()) {
    if (player::PlayerPerks* perks = perks_.get()) perks->AddPerk(player::PerkType::mob_invisible, 0, true);
    // Fade starts from the current alpha, so this fixes its start: a spider caught again at 0.4 on
    // its way back in jumps to 1 and fades from there.
    SetAlpha(1);
    StopFades();
    if (player::MobHealth* health = mobHealth_.get()) health->HideHpBar();
    hiding_ = StartCoroutine(Fade(0, false));
  }
  const auto known = std::find_if(webs_.begin(), webs_.end(), [&](const auto& w) { return w.get() == &web; });
  if (known == webs_.end()) webs_.emplace_back(&web);
}

void SpiderInviseController::Show(engine::GameObject& web) {
  const auto known = std::find_if(webs_.begin(), webs_.end(), [&](const auto& w) { return w.get() == &web; });
  // A web it never stood in (or that already let it go) changes nothing.
  if (known == webs_.end()) return;
  webs_.erase(known);
  if (!webs_.empty()) return;
  StopFades();
  if (player::MobHealth* health = mobHealth_.get()) health->ShowHpBar();
  if (player::PlayerPerks* perks = perks_.get()) perks->RemovePerk(player::PerkType::mob_invisible);
  SetAlpha(0);
  showing_ = StartCoroutine(Fade(1, true));
}

// Moves alpha linearly by frame time. With fadeTime_ 0.5 and frames of 0.1 s, t grows by 0.2, so
// fading out gives 1, 0.8, 0.6 and so on. A time of zero or less shows the start value for one
// frame, then the end value.
engine::Routine SpiderInviseController::Fade(float to, bool showing) {
  const float from = alpha();
  const float time = fadeTime_ > 0 ? fadeTime_ : 0.0f;
  float t = 0;
  while (t < 1) {
    SetAlpha(from + (to - from) * std::min(t, 1.0f));
    t = time > 0 ? t + engine::Time::deltaTime() / time : 1.0f;
    co_await engine::NextFrame{};
  }
  SetAlpha(to);
  if (!showing) {
    hiding_ = {};
    co_return;
  }
  showing_ = {};
  if (Dead()) {
    // It died in the web: it goes instead of coming back.
    SetAlpha(0);
    webs_.clear();
    co_return;
  }
  WearDefault();
}

void SpiderInviseController::SetAlpha(float alpha) {
  for (std::size_t i = 0; i < meshRenderers_.size(); ++i) {
    if (engine::MeshShape* shape = meshRenderers_[i].get()) {
      engine::Color c = defaultMat_[i];
      c.a = alpha;
      shape->set_color(c);
    }
  }
}

// Needed after a fade in, as SetAlpha replaces the alpha rather than scaling it: a mesh collected
// at 0.5 ends the fade at 1 and gets its 0.5 back here.
void SpiderInviseController::WearDefault() {
  for (std::size_t i = 0; i < meshRenderers_.size(); ++i) {
    if (engine::MeshShape* shape = meshRenderers_[i].get()) shape->set_color(defaultMat_[i]);
  }
}

bool SpiderInviseController::Dead() const {
  const player::MobHealth* health = mobHealth_.get();
  return health && health->isDead();
}

void SpiderInviseController::StopFades() {
  if (hiding_) StopCoroutine(hiding_);
  if (showing_) StopCoroutine(showing_);
  hiding_ = {};
  showing_ = {};
}

}  // namespace mobskills
