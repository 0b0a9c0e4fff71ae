#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"

namespace skills {

// A projectile's sounds: the shot's at each launch, the hit's when it explodes; the flying one is
// authored but not played.
class ProjectileSounder final : public engine::Component {
 public:
  void SetSounds(std::string shoot, std::string fly, std::string hit) {
    shootSoundName_ = std::move(shoot);
    flySoundName_ = std::move(fly);
    hitSoundName_ = std::move(hit);
  }
  const std::string& shootSoundName() const { return shootSoundName_; }
  const std::string& flySoundName() const { return flySoundName_; }
  const std::string& hitSoundName() const { return hitSoundName_; }

  // At the object, heard only near the local hero; an empty name plays nothing.
  void PlaySound(const std::string& name) const;

 private:
  std::string shootSoundName_;
  std::string flySoundName_;
  std::string hitSoundName_;
};

}  // namespace skills
