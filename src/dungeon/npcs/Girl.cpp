#include "src/dungeon/npcs/Girl.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace dungeon {
namespace {

struct GirlStatics {
  engine::Ref<engine::GameObject> girl;
};

GirlStatics& Statics() { return engine::ClientStatic<GirlStatics>(); }

}  // namespace

engine::GameObject* Girl::girl() { return Statics().girl.get(); }

void Girl::Awake() { Statics().girl = &gameObject(); }

void Girl::OnDestroy() {
  if (Statics().girl.get() == &gameObject()) Statics().girl = nullptr;
}

}  // namespace dungeon
