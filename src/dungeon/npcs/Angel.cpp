#include "src/dungeon/npcs/Angel.h"

#include <algorithm>
#include <vector>

#include "engine/Context.h"
#include "engine/Ref.h"

namespace dungeon {
namespace {

struct AngelStatics {
  std::vector<engine::Ref<Angel>> allJinns;
};

AngelStatics& Angels() { return engine::ClientStatic<AngelStatics>(); }

}  // namespace

Angel* Angel::GetJinn(int number) {
  for (const engine::Ref<Angel>& jinn : Angels().allJinns) {
    if (jinn && jinn->id_ == number) return jinn.get();
  }
  return nullptr;
}

void Angel::Awake() { Angels().allJinns.emplace_back(this); }

void Angel::OnDestroy() {
  std::erase_if(Angels().allJinns, [this](const engine::Ref<Angel>& jinn) { return !jinn || jinn.get() == this; });
}

}  // namespace dungeon
