/*
 * Builds the child objects that some boss skills need and attaches the component that drives them.
 * AddTo compares the skill name with four known ones, creates the parts under the mob, gives them
 * to the new component and reports whether it recognised the name. The same few authored values,
 * radius, maxDistance and castPoint, mean different things from one skill to the next.
 */
#include "src/mobskills/MechanogolemParts.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshShape.h"
#include "src/mobskills/AlertZoneChargeController.h"
#include "src/mobskills/MechanogolemHandsController.h"
#include "src/mobskills/SpherePointController.h"
#include "src/skills/attackobjects/ChargeAlertZone.h"

namespace mobskills {

namespace {
constexpr engine::Color kGolemAlertColor{0.95f, 0.25f, 0.15f, 0.35f};
constexpr engine::Color kGolemHandColor{0.55f, 0.58f, 0.62f};
constexpr float kGolemZoneThickness = 0.05f;
constexpr float kGolemZoneLift = 0.03f;
const engine::Vector3 kGolemHandSize{0.8f, 0.8f, 1.1f};

// The position is local to the mob, so the part moves and turns with it.
engine::GameObject& GolemPart(engine::GameObject& mob, const char* name, engine::MeshShape::Shape shape, engine::Vector3 size,
                          engine::Color color, engine::Vector3 at) {
  engine::GameObject& child = engine::GameObject::Create(name, &mob.transform());
  child.transform().set_localPosition(at);
  child.AddComponent<engine::MeshShape>().Set(shape, size, color);
  return child;
}
}  // namespace

bool MechanogolemParts::AddTo(engine::GameObject& mob, const mobs::MobSkillValues& values) {
  using Shape = engine::MeshShape::Shape;
  if (values.skill == "ChargeAlertZone") {
    // Moving the strip forward by half its length makes it start at the mob: with radius 1 and
    // maxDistance 10 it is 2 wide, its centre lies at z = 5 and it covers z from 0 to 10.
    engine::GameObject& zone = GolemPart(mob, "ChargeAlertZone", Shape::Box, engine::Vector3(2 * values.radius, kGolemZoneThickness, values.maxDistance),
                                     kGolemAlertColor, engine::Vector3(0, kGolemZoneLift, values.maxDistance * 0.5f));
    // The zone starts inactive, so the mob does not appear with its warning already showing.
    zone.SetActive(false);
    mob.AddComponent<skills::ChargeAlertZone>().SetAlertZone(&zone);
    return true;
  }
  if (values.skill == "AlertZoneCharge") {
    // The size takes diameters: radius 3 gives a disc 6 across. It is centred on the mob, so it
    // needs no forward shift.
    engine::GameObject& zone = GolemPart(mob, "AlertZoneCharge", Shape::Cylinder, engine::Vector3(2 * values.radius, kGolemZoneThickness, 2 * values.radius),
                                     kGolemAlertColor, engine::Vector3(0, kGolemZoneLift, 0));
    zone.SetActive(false);
    mob.AddComponent<AlertZoneChargeController>().SetAlertZone(&zone);
    return true;
  }
  if (values.skill == "MechanogolemHands") {
    // Here radius is the sideways offset of each hand: 1.2 puts the right one at x = 1.2 and the
    // left one at x = -1.2.
    const float side = values.radius;
    const float height = values.castPoint.y;
    engine::GameObject& right = GolemPart(mob, "RightHand", Shape::Box, kGolemHandSize, kGolemHandColor, engine::Vector3(side, height, 0.3f));
    engine::GameObject& left = GolemPart(mob, "LeftHand", Shape::Box, kGolemHandSize, kGolemHandColor, engine::Vector3(-side, height, 0.3f));
    mob.AddComponent<MechanogolemHandsController>().SetHands(&right, &left);
    return true;
  }
  if (values.skill == "Spheres") {
    engine::GameObject& point = engine::GameObject::Create("SpherePoint", &mob.transform());
    // Only the height of castPoint is used; the point stays on the mob's vertical axis.
    point.transform().set_localPosition(engine::Vector3(0, values.castPoint.y, 0));
    mob.AddComponent<SpherePointController>().SetPoint(&point);
    return true;
  }
  return false;
}

}  // namespace mobskills
