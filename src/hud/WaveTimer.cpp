/*
 * Runs the countdown between waves on each client and lets the master correct a late player's.
 * Either wave event leads to StartTimer, whose coroutine lowers curTime_ once a second, then hides
 * the timer and publishes OnWaveTimerEnd. A late client also sends AskForTimer; the master replies
 * through SetTimer, which only overwrites curTime_, so the countdown already running carries on
 * from the new value. A negative curTime_ means that no countdown is running.
 */
#include "src/hud/WaveTimer.h"

#include <charconv>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/ui/WidgetTable.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/Level.h"
#include "src/hud/WaveEvents.h"

namespace hud {

namespace {
// Whole values without decimals, others in their shortest form.
std::string Seconds(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // The shortest form of a float fits easily in 32 characters, so to_string is only a fallback.
  return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}
}  // namespace

void WaveTimer::BindWidgets(engine::WidgetTable& t) {
  t.Widget("text", &WaveTimer::text_);
  t.Widget("textShadow", &WaveTimer::textShadow_);
}

void WaveTimer::BindMethods(engine::MethodTable& t) {
  t.Rpc("AskForTimer", &WaveTimer::AskForTimer, engine::Sender::Actor(0));
  // A room object: its owner is the master.
  t.Rpc("SetTimer", &WaveTimer::SetTimer, engine::Sender::Owner());
}

void WaveTimer::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) canvasGroup_ = &gameObject().AddComponent<engine::CanvasGroup>();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
  Show(false);
  // Subscribed last, when the canvas group and the view that the handlers use are in place.
  subs_.Add<FinishWaveEvent>(this, &WaveTimer::OnFinishWave);
  subs_.Add<OnPlayerEnterRoom>(this, &WaveTimer::OnPlayerEnter);
}

void WaveTimer::OnDestroy() { subs_.Clear(); }

bool WaveTimer::isShown() const { return canvasGroup_ && canvasGroup_->alpha() > 0.0f; }

void WaveTimer::Show(bool shown) {
  // Hides through alpha, so the object itself stays active, and isShown() reads the same alpha
  // back.
  if (canvasGroup_) canvasGroup_->set_alpha(shown ? 1.0f : 0.0f);
}

void WaveTimer::OnFinishWave(const float& seconds) { StartTimer(seconds); }

void WaveTimer::OnPlayerEnter(const float& seconds) {
  auto& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient() && view_) {
    view_->RPC<&WaveTimer::AskForTimer>(realtime::RpcTarget::MasterClient, client.localActorNumber());
  }
  // Starts from the event's seconds without waiting for the master, so the timer shows even before
  // an answer arrives.
  StartTimer(seconds);
}

void WaveTimer::StartTimer(float seconds) {
  Show(true);
  StartCoroutine(Countdown(seconds));
}

void WaveTimer::SetTimer(float seconds) {
  curTime_ = seconds;
  ShowTime();
}

void WaveTimer::ShowTime() {
  const std::string shown =
      engine::Localization::Translate("tkWave") + " " + std::to_string(run::Level::GetRoomNumberForUI()) + ": " + Seconds(curTime_);
  if (text_) text_->set_text(shown);
  if (textShadow_) textShadow_->set_text(shown);
}

engine::Routine WaveTimer::Countdown(float seconds) {
  curTime_ = seconds;
  while (curTime_ > 0) {
    // Lowered before it is shown: from 3 the label reads 2, 1 and 0 for a second each, and the end
    // comes after three seconds.
    curTime_ -= 1;
    ShowTime();
    co_await engine::WaitForSeconds{1.0f};
  }
  // Back to the idle mark, so that requests reaching the master from now on wait for the next
  // countdown.
  curTime_ = -1;
  Show(false);
  core::GlobalEventManager::Get().GetEvent<OnWaveTimerEnd>().Publish();
}

void WaveTimer::AskForTimer(std::int32_t actorNumber) {
  if (realtime::RealtimeClient::Get().isMasterClient()) StartCoroutine(AnswerWhenCounting(actorNumber));
}

engine::Routine WaveTimer::AnswerWhenCounting(std::int32_t actorNumber) {
  while (curTime_ < 0) co_await engine::NextFrame{};
  auto& client = realtime::RealtimeClient::Get();
  // Looked up only after the wait, during which the player may have left. The master's own number
  // is refused too.
  if (!client.FindPlayer(actorNumber) || actorNumber == client.localActorNumber()) {
    engine::Log::Error("player with ID: " + std::to_string(actorNumber) + "is not found");
    co_return;
  }
  if (view_) view_->RpcToPlayer<&WaveTimer::SetTimer>(actorNumber, curTime_);
}

}  // namespace hud
