/*
 * Picks between the two forms of the mob's lobbed cast and finishes in the same update, without
 * following the bombs.
 */
#include "src/mobai/attacks/CastSkillMobParabolProjectiles.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobCastParabolicProjectiles.h"

namespace mobai {

void CastSkillMobParabolProjectiles::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("randomCast", randomCast_);
}

void CastSkillMobParabolProjectiles::OnAwake() {
  skill_ = gameObject().GetComponent<mobskills::MobCastParabolicProjectiles>();
}

engine::bt::TaskStatus CastSkillMobParabolProjectiles::OnUpdate() {
  mobskills::MobCastParabolicProjectiles* skill = skill_.get();
  if (!skill) return engine::bt::TaskStatus::Failure;
  // The random form takes no target, so target_ is read only for the aimed one, at the moment of
  // the cast.
  if (randomCast_) {
    skill->CastProjectiles();
  } else {
    skill->CastProjectiles(target_.Value().get());
  }
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
