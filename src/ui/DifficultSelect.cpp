#include "src/ui/DifficultSelect.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "src/net/rooms/RoomsNeighbours.h"

namespace ui {
namespace {
struct DifficultSelectInstance {
  engine::Ref<DifficultSelect> instance;
};
}  // namespace

DifficultSelect* DifficultSelect::Get() {
  engine::Ref<DifficultSelect>& instance = engine::ClientStatic<DifficultSelectInstance>().instance;
  // a hidden selector is still the one to show again
  if (!instance) instance = engine::FindObjectOfType<DifficultSelect>(true);
  return instance.get();
}

void DifficultSelect::Awake() {
  engine::ClientStatic<DifficultSelectInstance>().instance = this;
  net::RoomsNeighbours::Get().setDifficultSelectActive = [](bool shown) {
    if (DifficultSelect* select = DifficultSelect::Get()) select->gameObject().SetActive(shown);
  };
}

void DifficultSelect::OnDestroy() {
  engine::Ref<DifficultSelect>& instance = engine::ClientStatic<DifficultSelectInstance>().instance;
  if (instance.get() == this) instance = {};
}

}  // namespace ui
