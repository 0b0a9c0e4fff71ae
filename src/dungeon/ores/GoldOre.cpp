/*
 * Runs one ore from spawn to break for the local hero. Update finds the hero and, while it stands
 * still within reach, turns it to the rock and starts the pick animation; the pick's hits come
 * back through OnMiningPickHit, which counts them and at maxHits calls Break. The hit count alone
 * decides the break: the bar is filled by time in FixedUpdate and only shows progress. isActive_
 * shuts out Update and further hits from Break until OnSpawn readies the ore again.
 */
#include "src/dungeon/ores/GoldOre.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/ores/GoldOreEvents.h"
#include "src/heroes/HeroesControl.h"
#include "src/perks/HeroPerkWitchBroom.h"
#include "src/hud/FireButton.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/run/GameManager.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace dungeon {

namespace {
constexpr float kOreThrowReach = 5.38f;
constexpr int kOreThrowTries = 100;
constexpr float kOreScatterRadius = 5.0f;
constexpr float kOreStoneSeconds = 3.0f;
constexpr float kOreChipSeconds = 2.0f;
constexpr int kOreChipsPerHit = 5;
constexpr float kOreBarWidth = 120.0f;
constexpr float kOreBarThickness = 16.0f;
constexpr engine::Color kOreBarFrameColor{0.08f, 0.07f, 0.06f};
constexpr engine::Color kOreBarFillColor{0.95f, 0.78f, 0.22f};
}  // namespace

void GoldOre::Setup(const Parts& parts) {
  bigOre_ = parts.bigOre;
  middleOre_ = parts.middleOre;
  smallOre_ = parts.smallOre;
  sprites_ = parts.sprites;
  explodeFx_ = parts.explodeFx;
  goldPart_ = parts.goldPart;
  stonePart_ = parts.stonePart;
  smallStone_ = parts.smallStone;
}

void GoldOre::BindMethods(engine::MethodTable& t) { t.Method("OnSpawn", &GoldOre::OnSpawn); }

// Undoes what Break and SetModel left behind. The bar's refs are empty until Start has built it,
// hence the tests; random_ is not reseeded, so a reused ore goes on with its sequence.
void GoldOre::OnSpawn() {
  for (engine::GameObject* model : {bigOre_.get(), middleOre_.get(), smallOre_.get(), explodeFx_.get()}) {
    if (model) model->SetActive(false);
  }
  if (engine::GameObject* sprites = sprites_.get()) sprites->SetActive(true);
  if (engine::GameObject* canvas = progressCanvas_.get()) canvas->SetActive(false);
  if (engine::Image* bar = progressBar_.get()) bar->set_fillAmount(0);
  model_ = nullptr;
  count_ = 0;
  curHits_ = 0;
  isTime_ = false;
  isActive_ = true;
}

void GoldOre::Awake() {
  isActive_ = true;
  // Seeding by instance id gives ores in the same level different scatter.
  random_ = engine::Rng(static_cast<std::uint32_t>(gameObject().GetInstanceID()));
}

void GoldOre::Start() { BuildBar(); }

// The panel hangs under the shared world canvas, not under the ore, so LateUpdate has to move it
// along and OnDestroy has to destroy it.
void GoldOre::BuildBar() {
  ui::WorldCanvasDrawer& drawer = ui::WorldCanvasDrawer::Get();
  engine::UiBuilder panel("OreProgress", &drawer.transform());
  panel.Size(engine::Vector2(kOreBarWidth, kOreBarThickness)).Image("HpBarFrame", kOreBarFrameColor);
  engine::UiBuilder fill = panel.Child("Fill");
  fill.Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(-4, -4)).Image("HpBar", kOreBarFillColor).Fill(0);
  drawer.AddToNumbers(panel.rect());
  progressCanvas_ = &panel.object();
  progressRect_ = &panel.rect();
  progressBar_ = fill.object().GetComponent<engine::Image>();
  panel.object().SetActive(false);
}

bool GoldOre::isBarShown() const { return progressCanvas_ && progressCanvas_->activeSelf(); }

void GoldOre::LateUpdate() {
  if (!isBarShown()) return;
  const engine::Vector3 over = transform().position() + engine::Vector3(0, kBarHeight, 0);
  progressRect_->set_anchoredPosition(ui::WorldCanvasDrawer::Get().WorldToAnchored(over));
}

void GoldOre::OnDestroy() {
  if (engine::GameObject* canvas = progressCanvas_.get()) engine::Destroy(*canvas);
}

// Does not hide a model shown earlier, so a second size needs OnSpawn first. count_ is the number
// of pick-ups Break will drop.
void GoldOre::SetModel(engine::GameObject* model, int count) {
  model_ = model;
  if (model) model->SetActive(true);
  count_ = count;
}

void GoldOre::SetBigOre() { SetModel(bigOre_.get(), bigOreCount_); }
void GoldOre::SetMiddleOre() { SetModel(middleOre_.get(), middleOreCount_); }
void GoldOre::SetSmallOre() { SetModel(smallOre_.get(), smallOreCount_); }

int GoldOre::GetOreValue() const {
  // Without the test of model_, an ore with no size and no big model would compare two empty refs
  // as equal and report 2.
  if (model_ && model_ == bigOre_) return 2;
  if (model_ && model_ == middleOre_) return 1;
  return 0;
}

float GoldOre::barFill() const { return progressBar_ ? progressBar_->fillAmount() : 0.0f; }

// Keeps the hero it found until that ref empties, then asks the GameManager again, so a replaced
// hero brings its own health and animator.
bool GoldOre::TakeHero() {
  if (player_) return true;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) return false;
  player_ = hero;
  playerHealth_ = hero->GetComponent<player::PlayerHealth>();
  playerAnimator_ = hero->GetComponent<player::PlayerAnimator>();
  return true;
}

void GoldOre::Update() {
  if (!isActive_) return;
  if (!TakeHero()) {
    // The hero went away mid-swing (a reconnect, a scene change): its hits are gone with it.
    if (hadHero_) ResetMining();
    // Cleared so that the reset runs once per lost hero, not on each frame without one.
    hadHero_ = false;
    return;
  }
  hadHero_ = true;
  engine::GameObject& hero = *player_;
  distance_ = glm::distance(hero.transform().position(), transform().position());
  // Leaves without a reset: each ore runs this, and a far one calling ResetMining would end the
  // swing the hero is making at another ore.
  if (distance_ > kMiningDistance) return;
  const player::PlayerHealth* health = playerHealth_.get();
  const heroes::HeroesControl* control = heroes::HeroesControl::Get();
  // One step, a shot or death sends the count back to 0, even after three hits. A missing health
  // or control component does not stop mining.
  if ((health && health->isDead()) || (control && control->IsMoving()) || hud::FireButton::isPressed()) {
    ResetMining();
    return;
  }
  ContinueMining(hero);
  isTime_ = true;
}

void GoldOre::FixedUpdate() {
  if (!isTime_) return;
  if (engine::Image* bar = progressBar_.get()) bar->set_fillAmount(bar->fillAmount() + engine::Time::deltaTime() * kBarFillPerSecond);
}

void GoldOre::ContinueMining(engine::GameObject& hero) {
  if (engine::GameObject* canvas = progressCanvas_.get()) canvas->SetActive(true);
  SetHeroMining(true);
  // Runs on each mining frame, but turning the hero and starting the animation stop once the first
  // hit has landed.
  if (curHits_ != 0) return;
  engine::Vector3 toOre = transform().position() - hero.transform().position();
  toOre.y = 0;
  // Skips a hero standing within about 0.0001 of the ore's centre on the ground plane, where
  // normalizing a zero vector would give NaN.
  if (glm::dot(toOre, toOre) > 1e-8f) hero.transform().set_rotation(engine::Quat::LookRotation(glm::normalize(toOre)));
  if (player::PlayerAnimator* animator = playerAnimator_.get()) animator->MiningPickAnimationStart(&gameObject());
}

void GoldOre::ResetMining() {
  if (engine::GameObject* canvas = progressCanvas_.get()) canvas->SetActive(false);
  if (engine::Image* bar = progressBar_.get()) bar->set_fillAmount(0);
  curHits_ = 0;
  if (player::PlayerAnimator* animator = playerAnimator_.get()) animator->MiningPickAnimationEnd();
  SetHeroMining(false);
}

void GoldOre::SetHeroMining(bool mining) {
  engine::GameObject* hero = player_.get();
  if (auto* broom = hero ? hero->GetComponent<perks::HeroPerkWitchBroom>() : nullptr) broom->SetMiningState(mining);
}

void GoldOre::OnMiningPickHit(engine::Vector3 hitPoint) {
  // A hit arriving after the break is dropped, so an ore gives its parts and announces its point
  // once per spawn.
  if (!isActive_) return;
  if (!player_) {
    engine::Log::Warning("GoldOre: a pick hit with no local hero; ignored");
    return;
  }
  ++curHits_;
  // With maxHits at 4, hits 1 to 3 throw chips and the fourth goes to Break instead.
  if (curHits_ < maxHits) {
    PlayHitEffects(hitPoint);
    return;
  }
  Break();
}

void GoldOre::Break() {
  static const std::string kBreakSound = "oreBreak";
  isActive_ = false;
  if (engine::GameObject* fx = explodeFx_.get()) {
    fx->SetActive(true);
    engine::AudioManager::Get().Play(kBreakSound, &fx->transform());
  }
  if (player::PlayerAnimator* animator = playerAnimator_.get()) animator->MiningPickAnimationEnd();
  SetHeroMining(false);
  // model_ is hidden but not cleared, so GetOreValue still gives the right size to handlers of the
  // event below.
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
  if (engine::GameObject* sprites = sprites_.get()) sprites->SetActive(false);
  DropParts();
  if (engine::GameObject* canvas = progressCanvas_.get()) canvas->SetActive(false);
  // Published last, when the drops are out and the bar is hidden; no member is touched after the
  // handlers have run.
  core::GlobalEventManager::Get().GetEvent<OnGoldOreCollectEvent>().Publish(pointNumber_);
}

void GoldOre::PlayHitEffects(engine::Vector3 hitPoint) {
  static const std::string kHitSound = "MiningPick";
  engine::AudioManager::Get().Play(kHitSound, &transform());
  if (smallStone_.empty()) return;
  // Each chip searches for its own direction, so one hit can cost up to 5 x 100 NavMesh samples
  // when no open ground is near.
  for (int i = 0; i < kOreChipsPerHit; ++i) {
    if (engine::GameObject* chip = core::PoolsManager::Inst(smallStone_, hitPoint, ThrowRotation(hitPoint))) {
      core::PoolsManager::Despawn(chip, kOreChipSeconds);
    }
  }
}

void GoldOre::DropParts() {
  if (!goldPart_.empty()) {
    // A big ore drops 5, a middle one 3, a small one 2, and one never given a size drops none. The
    // loop ends at the first failure, since the same template would fail again and repeat the log
    // line.
    for (int i = 0; i < count_; ++i) {
      const engine::Vector3 at = ScatterPosition();
      if (!core::PoolsManager::Inst(goldPart_, at, ThrowRotation(at))) {
        engine::Log::Error("GoldOre: no pick-up template \"" + goldPart_ + "\"");
        break;
      }
    }
  }
  if (stonePart_.empty()) return;
  const int stones = random_.Range(kStonesMin, kStonesMaxExclusive);
  for (int i = 0; i < stones; ++i) {
    const engine::Vector3 at = ScatterPosition();
    if (engine::GameObject* stone = core::PoolsManager::Inst(stonePart_, at, ThrowRotation(at))) {
      core::PoolsManager::Despawn(stone, kOreStoneSeconds);
    }
  }
}

// Picks a direction on the ground plane, then a distance up to 5. A draw of (3, 0, 4) has length 5
// and becomes (0.6, 0, 0.8); at distance 2.5 the part lands at (1.5, 0, 2) from the ore. A
// near-zero draw lands on the ore itself.
engine::Vector3 GoldOre::ScatterPosition() {
  engine::Vector3 direction(random_.Range(-10.0f, 10.0f), 0.0f, random_.Range(-10.0f, 10.0f));
  const float length = glm::length(direction);
  direction = length > 0.00001f ? direction / length : engine::Vector3(0.0f);
  return transform().position() + direction * random_.Range(0.0f, kOreScatterRadius);
}

// Tries random yaws until the point kOreThrowReach ahead of the position has NavMesh within 1
// unit, so parts are thrown towards walkable ground. If all 100 tries fail, the last yaw is used
// anyway.
engine::Quaternion GoldOre::ThrowRotation(engine::Vector3 position) {
  engine::Quaternion turn = engine::Quat::Euler(0, 0, 0);
  for (int i = 0; i < kOreThrowTries; ++i) {
    turn = engine::Quat::Euler(0, random_.Range(0.0f, 360.0f), 0);
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(position + turn * engine::Vector3(0, 0, kOreThrowReach), hit, 1.0f, engine::NavMesh::AllAreas)) break;
  }
  return turn;
}

}  // namespace dungeon
