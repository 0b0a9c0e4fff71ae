/*
 * Offers two families of queries without holding state of its own. Casts move a ray or a sphere
 * along a direction and report what it meets by distance, while overlaps and the sphere check test
 * a shape at rest. Their default masks differ: casts leave one layer out, the others take all. The
 * remaining calls sync transforms or reach settings that live in the physics world.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries over the current client's collision world. Masks are layer bit masks; every query skips
// disabled colliders and inactive objects.
struct Physics {
  // Bit 2 is cleared and the other 31 stay set, giving 0xFFFFFFFB.
  static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
  using QTI = QueryTriggerInteraction;

  // The direction may have any length, as it is normalised before use; one of nearly zero length
  // hits nothing. Reach is cut to 1e6 units, so the default means "as far as possible".
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                      std::uint32_t layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = 1e30f,
                      std::uint32_t layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = 1e30f,
                                            std::uint32_t layerMask = DefaultRaycastLayers,
                                            QTI triggers = QTI::UseGlobal);
  // The hit's distance is how far the sphere's centre travelled, not how far away the contact
  // point lies.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                         std::uint32_t layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = 1e30f,
                                               std::uint32_t layerMask = DefaultRaycastLayers,
                                               QTI triggers = QTI::UseGlobal);
  // Results come in the order the colliders joined the world, not by distance.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask = AllLayers,
                                              QTI triggers = QTI::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion(),
                                           std::uint32_t layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
  // The two points are the centres of the end caps, so the capsule reaches radius beyond each.
  static std::vector<Collider*> OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                               std::uint32_t layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
  // The same query into results, which is cleared first and keeps its storage between calls.
  static void OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results,
                            std::uint32_t layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
  static bool CheckSphere(Vector3 position, float radius, std::uint32_t layerMask = AllLayers,
                          QTI triggers = QTI::UseGlobal);

  static void SyncTransforms();
  static bool queriesHitTriggers();
  static void set_queriesHitTriggers(bool hit);
  static Vector3 gravity();
  static void set_gravity(Vector3 g);
};

}  // namespace engine
