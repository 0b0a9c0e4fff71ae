/*
 * Connects the developer panel to the clock and the event bus. One State in engine::ClientStatic
 * holds the remembered panel, the day reader and the damage-text switch, and it is also the
 * DayOffsetReader given to TimeManager, so clock readings come back through GetDays and Get. The
 * canvas and timer actions only publish events.
 */
#include "src/devtools/CheatPanel.h"

#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/DayOffsetReader.h"
#include "src/devtools/CheatEvents.h"
#include "src/core/time/TimeManager.h"

namespace devtools {

struct CheatPanel::State final : core::DayOffsetReader {
  engine::Ref<CheatPanel> remembered;
  std::function<int()> daysReader;
  bool showCountedDamage = false;

  int GetDays() const override { return CheatPanel::GetDays(); }
  bool ShiftsUtc() const override { return CheatPanel::Get() != nullptr; }
};

CheatPanel* CheatPanel::Get() {
  State& state = engine::ClientStatic<State>();
  // A found panel is remembered; a miss is not, so the next call searches again.
  if (!state.remembered) state.remembered = engine::FindObjectOfType<CheatPanel>();
  return state.remembered.get();
}

int CheatPanel::GetDays() {
  const State& state = engine::ClientStatic<State>();
  if (!state.daysReader) {
    engine::Log::Error("prefs isn't ready");
    return 0;
  }
  return state.daysReader();
}

void CheatPanel::SetDaysReader(std::function<int()> reader) {
  State& state = engine::ClientStatic<State>();
  state.daysReader = std::move(reader);
  // The clock keeps this raw pointer. It points to the client-wide State, not to a panel, so the
  // offset works in scenes without one.
  core::TimeManager::SetDayOffsetReader(&state);
}

bool CheatPanel::showCountedDamage() { return engine::ClientStatic<State>().showCountedDamage; }

void CheatPanel::SetShowCountedDamage(bool on) { engine::ClientStatic<State>().showCountedDamage = on; }

void CheatPanel::Awake() { engine::ClientStatic<State>().remembered = this; }

void CheatPanel::HideCanvases() { core::GlobalEventManager::Get().GetEvent<OnHideCanvasesCheatEvent>().Publish(true); }

void CheatPanel::ShowCanvases() { core::GlobalEventManager::Get().GetEvent<OnHideCanvasesCheatEvent>().Publish(false); }

void CheatPanel::ResetCanvases() { core::GlobalEventManager::Get().GetEvent<OnResetCanvasesEvent>().Publish(); }

void CheatPanel::StopLastStandTimer() { core::GlobalEventManager::Get().GetEvent<CheatStopLastStandTimer>().Publish(); }

}  // namespace devtools
