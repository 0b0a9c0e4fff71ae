#pragma once
#include "engine/Component.h"
#include "src/modes/MapDifficult.h"

namespace modes {

// The trials mode: its mobs and bosses hit with a share of the player's estimated health.
class TrialsModeController final : public engine::Component {
 public:
  // The registered instance, or none.
  static TrialsModeController* Get();

  int playerHealth = 0;
  // The difficulty of the map being played.
  MapDifficult currentMapDifficult = MapDifficult::easy;
  float easyMobDamageCoef = 0;
  float easyBossDamageCoef = 0;
  float normalMobDamageCoef = 0;
  float normalBossDamageCoef = 0;
  float hardMobDamageCoef = 0;
  float hardBossDamageCoef = 0;

  // playerHealth × the difficulty's coefficient, truncated; the mob one is logged.
  int GetMobDamage() const;
  int GetBossDamage() const;

  // The first controller stays across scene loads; later copies go.
  void Awake() override;
};

}  // namespace modes
