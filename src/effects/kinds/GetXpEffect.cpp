/*
 * Grants experience, either the fixed expVal or a share of the current level's span.
 */
#include "src/core/data/GetXpEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "src/player/hero/Experience.h"

namespace effects {

void GetXpEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*, const std::any&) const {
  auto* experience = affectedObject.GetComponent<player::Experience>();
  if (!experience) return;
  int exp = expVal;
  if (isPercentEffect) {
    // The clamp is this application's; the asset keeps its authored share.
    const float share = std::min(expPercent, 1.0f);
    // A level running from 100 to 250 spans 150, so a share of 0.25 gives 37.5, rounded up to 38.
    // Progress already made within the level does not count.
    const int span = experience->GetHighBorderOfCurLvl() - experience->GetLowBorderOfCurLvl();
    exp = static_cast<int>(std::ceil(share * static_cast<float>(span)));
  }
  experience->AddExperience(exp);
  experience->SetAdditionalExp(experience->AdditionalExp() + static_cast<float>(exp));
  PlaySound();
}

}  // namespace effects
