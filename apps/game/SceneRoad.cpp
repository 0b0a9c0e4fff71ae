/*
 * Steers the game along a fixed list of scenes until the target one is active. A hook on the
 * context's Update phase compares the active scene with the target every frame and hands a scene
 * on the road to StepFrom, which marks the tutorial passed, publishes the play click or asks for
 * the hub. A step that isn't ready is tried again next frame, and steppedFrom_ keeps a finished
 * one from repeating. The owner polls arrived() and error().
 */
#include "apps/game/SceneRoad.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Installed.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/rooms/HubDirector.h"
#include "src/run/GameManager.h"
#include "src/ui/PlayButtonEvents.h"

namespace {

// What a scene needs before the player acts in it: its start-up over and a moment on screen.
constexpr float kSettleSeconds = 1.0f;

// Where a scene lies on the road; -1 off it.
int Milestone(std::string_view scene) {
  const auto at = std::ranges::find(SceneRoad::kScenes, scene);
  return at == SceneRoad::kScenes.end() ? -1 : static_cast<int>(at - SceneRoad::kScenes.begin());
}

// Play is pressed only once the store has loaded and has no write still waiting.
bool StoreSettled() { return backend::NetworkPrefs::IsReady() && backend::NetworkPrefs::pendingWrites() == 0; }

}  // namespace

bool SceneRoad::Leads(std::string_view scene) { return Milestone(scene) >= 0; }

SceneRoad::SceneRoad(engine::Context& context, std::string target, std::function<void()> beforeRun,
                     bool passMenuTutorial)
    : context_(context),
      hook_(context.AddPhaseHook(engine::FramePhase::Update, [this] { OnUpdate(); })),
      target_(std::move(target)),
      beforeRun_(std::move(beforeRun)),
      passMenuTutorial_(passMenuTutorial) {}

// The hook's lambda holds this, so it must go before the object does; the context has to outlive
// the road.
SceneRoad::~SceneRoad() { context_.RemovePhaseHook(hook_); }

// Asks context_ itself, so it also works where no ContextScope is open, as SecondPlayer::arrived()
// calls it.
bool SceneRoad::arrived() const { return context_.scenes().GetActiveScene().name == target_; }

void SceneRoad::OnUpdate() {
  const std::string& scene = engine::SceneManager::Get().GetActiveScene().name;
  if (scene != scene_) {
    scene_ = scene;
    sceneSince_ = engine::Time::unscaledTime();
    steppedFrom_.clear();
  }
  if (!error_.empty() || scene == target_) return;
  // Steps only lead forwards, so a scene past the target ends the road: with "Tutorial" (1) as
  // target, "MainMenu" (2) is an error, while "LoadingScene" (0) is still on the way.
  if (Milestone(scene) > Milestone(target_)) {
    error_ = "the game went on to " + scene + " without passing " + target_ +
             " (the account in the data folder has passed the tutorial: use a fresh --data-dir)";
    engine::Log::Error("scene road: " + error_);
    return;
  }
  if (steppedFrom_ != scene && Milestone(scene) >= 0) StepFrom(scene);
}

void SceneRoad::StepFrom(const std::string& scene) {
  const bool settled = engine::Time::unscaledTime() - sceneSince_ >= kSettleSeconds;
  if (scene == "LoadingScene") {
    if (Milestone(target_) <= Milestone("Tutorial") || !backend::NetworkPrefs::IsReady()) return;
    // The account has played the tutorial (its level, then the menu's steps) as a returning
    // player's has, before the loading scene chooses where it goes: to the menu.
    backend::TutorialManager::SetLevelAsPassed();
    if (passMenuTutorial_) backend::TutorialManager::SetAsPassed();
  } else if (scene == "MainMenu") {
    if (!settled || !StoreSettled()) return;
    if (beforeRun_) beforeRun_();
    core::GlobalEventManager::Get().GetEvent<ui::OnPlayButtonClickEvent>().Publish();
  } else if (scene == "Generated") {
    if (!settled || !run::GameManager::Get().GetCurrentPlayer()) return;
    engine::Installed<net::HubDirector>::Get().LoadCitadel();
  } else {
    return;
  }
  engine::Log::Info("scene road: on from " + scene + " towards " + target_);
  // Reached only when a step was taken; the early returns above leave it unset, so OnUpdate tries
  // again.
  steppedFrom_ = scene;
}
