/*
 * Finds the HeroSkin component when the task awakes, then shares its model with the tree on each
 * update.
 */
#include "src/bots/tasks/SetBotHeroSkin.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/player/hero/HeroSkin.h"

namespace bots {

void SetBotHeroSkin::Load(engine::bt::TaskReader& reader) { reader.Field("model", model_); }

void SetBotHeroSkin::OnAwake() { heroSkin_ = gameObject().GetComponent<player::HeroSkin>(); }

engine::bt::TaskStatus SetBotHeroSkin::OnUpdate() {
  const player::HeroSkin* skin = heroSkin_.get();
  // The model is fetched anew each time rather than kept, so a changed one is picked up; with no
  // component the shared model is emptied.
  model_.SetValue(engine::Ref<engine::GameObject>(skin ? skin->GetModel() : nullptr));
  return engine::bt::TaskStatus::Success;
}

}  // namespace bots
