/*
 * Picks spread-out points for the run's jinns when the component starts and instantiates one at
 * each. The count and the least distance come from the controller; without it the count is 0 and
 * nothing is placed. SetPoints must therefore come before Start.
 */
#include "src/modes/timemode/TimeModeJinnsSpawner.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/modes/timemode/TimeModeController.h"

namespace modes {

void TimeModeJinnsSpawner::Start() {
  const TimeModeController* controller = engine::Singleton<TimeModeController>::Get();
  const int count = controller ? controller->GetJinnsCount() : 0;
  const float distance = controller ? controller->GetJinnsDistance() : 0.0f;
  std::vector<Point> free = points_;
  std::vector<Point> chosen;
  for (int i = 0; i < count && !free.empty(); ++i) {
    // Taken by value because the erase below shifts the elements of the list it came from. The
    // index relies on Range leaving out its upper bound.
    const Point picked = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    chosen.push_back(picked);
    // The picked point goes too, being at distance 0 from itself. With a distance of 120 and
    // points at 0, 100 and 250 along a line, picking 0 leaves only 250, so fewer jinns than asked
    // for may stand.
    std::erase_if(free, [&](const Point& point) { return glm::distance(point.position, picked.position) <= distance; });
  }
  if (chosen.empty()) return;
  const engine::TemplateRef jinn = engine::TemplateRegistry::Get().Find(dungeon::LevelJinns::kJinnTemplate);
  if (!jinn) {
    engine::Log::Error("TimeModeJinnsSpawner: no template \"" + std::string(dungeon::LevelJinns::kJinnTemplate) +
                       "\"; the level stands without jinns");
    return;
  }
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    dungeon::Angel* made = jinn->Instantiate(chosen[i].position, chosen[i].rotation).GetComponent<dungeon::Angel>();
    if (!made) continue;
    made->SetID(static_cast<int>(i));
    jinns_.emplace_back(made);
  }
}

}  // namespace modes
