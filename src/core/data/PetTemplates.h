#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/PetSkillDescription.h"

namespace engine {
class DataReader;
}

namespace core {

// The pets' and shadows' templates (data/heroes/PetTemplates.json): their stats, life, tree and
// skills; the window draws each as a shape of its colour and height.
struct PetTemplates {
  struct PetTemplate {
    std::string name;
    engine::MeshShape::Shape shape = engine::MeshShape::Shape::Capsule;
    float height = 1.0f;
    engine::Color color = engine::Color::white;
    float maxHp = 100;
    float resist = 0;
    float speed = 5;
    float skillPower = 0;
    bool canResurect = false;
    float resurectTime = 14;
    float resurectionHpCoef = 1;
    bool isShowHpBar = true;
    float lifeTime = 0;  // seconds; 0 lives until killed
    // A raised shadow smokes as it comes and goes.
    bool isShadow = false;
    std::string tree;
    std::vector<PetSkillDescription> skills;
    // A pet that shoots: its pooled projectile, whose damage is damageCoef x the owner's skill power.
    std::string projectile;
    float damageCoef = 0;

    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("name", &PetTemplate::name),
          engine::Opt("shape", &PetTemplate::shape, ReadPetShape),
          engine::Opt("height", &PetTemplate::height),
          engine::Opt("color", &PetTemplate::color, ReadPetColor),
          engine::Req("maxHp", &PetTemplate::maxHp),
          engine::Opt("resist", &PetTemplate::resist),
          engine::Opt("speed", &PetTemplate::speed),
          engine::Opt("skillPower", &PetTemplate::skillPower),
          engine::Opt("canResurect", &PetTemplate::canResurect),
          engine::Opt("resurectTime", &PetTemplate::resurectTime),
          engine::Opt("resurectionHpCoef", &PetTemplate::resurectionHpCoef),
          engine::Opt("isShowHpBar", &PetTemplate::isShowHpBar),
          engine::Opt("lifeTime", &PetTemplate::lifeTime),
          engine::Opt("isShadow", &PetTemplate::isShadow),
          engine::Req("tree", &PetTemplate::tree),
          engine::Opt("skills", &PetTemplate::skills),
          engine::Opt("projectile", &PetTemplate::projectile),
          engine::Opt("damageCoef", &PetTemplate::damageCoef),
      };
    }
  };

  std::vector<PetTemplate> pets;

  static engine::MeshShape::Shape ReadPetShape(const engine::DataReader& value);
  static engine::Color ReadPetColor(const engine::DataReader& value);
  // A file that can't be read is logged and leaves no pet templates.
  static const PetTemplates& Get();
  const PetTemplate* Find(const std::string& name) const;
  static constexpr auto Fields() { return engine::FieldTable{engine::Req("pets", &PetTemplates::pets)}; }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
