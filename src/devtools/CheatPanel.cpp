#include "src/devtools/CheatPanel.h"

#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace devtools {

struct CheatPanel::State {
  engine::Ref<CheatPanel> remembered;
  std::function<int()> daysReader;
};

CheatPanel* CheatPanel::Get() {
  State& state = engine::ClientStatic<State>();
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
  engine::ClientStatic<State>().daysReader = std::move(reader);
}

void CheatPanel::Awake() { engine::ClientStatic<State>().remembered = this; }

}  // namespace devtools
