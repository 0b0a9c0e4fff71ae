#include "src/dungeon/npcs/Girl.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dungeon {
namespace {

struct GirlStatics {
  engine::Ref<engine::GameObject> girl;
};

GirlStatics& Girls() { return engine::ClientStatic<GirlStatics>(); }

}  // namespace

engine::GameObject* Girl::girl() { return Girls().girl.get(); }

void Girl::Awake() { Girls().girl = &gameObject(); }

void Girl::OnDestroy() {
  if (Girls().girl.get() == &gameObject()) Girls().girl = nullptr;
}

}  // namespace dungeon
