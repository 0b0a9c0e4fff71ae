#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// The unlock poses (data/heroes/HeroUnlockPoses.json): per hero name and per skin name, the hero
// model that strikes the pose. Each is the template "Heroes/UnlockPose/" + name.
class HeroUnlockPoses {
 public:
  static constexpr const char* kTemplateFolder = "Heroes/UnlockPose/";

  struct Pose {
    std::string name;   // a hero's or a skin's name
    std::string model;  // a template of data/heroes/HeroModels.json

    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("name", &Pose::name),
          engine::Req("model", &Pose::model),
      };
    }
  };

  static const HeroUnlockPoses& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("poses", &HeroUnlockPoses::poses),
    };
  }
  // Fails the file on a pose of no known model or two poses of one name.
  void AfterRead(const engine::DataReader& reader) const;

  std::vector<Pose> poses;
};

}  // namespace core
