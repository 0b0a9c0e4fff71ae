/*
 * Draws a flat debug map of the colliders. Paint first collects the active colliders of the world,
 * picks the point to centre on, then projects each collider to pixels and adds its outline and
 * label to the draw list. Nothing is kept between calls, so each frame shows the world as it
 * stands.
 */
#include "engine/window/WorldPainter.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/window/WindowFont.h"

namespace engine {
namespace {

// The trigger test comes first, so a trigger tagged "Player" or "Mob" still gets the fainter
// trigger colour.
ImU32 ShapeColor(const Collider& collider) {
  if (collider.isTrigger()) return IM_COL32(90, 200, 255, 110);
  if (collider.CompareTag("Player")) return IM_COL32(90, 230, 110, 200);
  if (collider.CompareTag("Mob")) return IM_COL32(235, 80, 70, 200);
  return IM_COL32(170, 170, 180, 170);
}

}  // namespace

void WorldPainter::Paint(ImDrawList& list, float screenWidth, float screenHeight) {
  std::vector<Collider*> colliders;
  Current().world().ForEachObject([&colliders](GameObject& go) {
    if (!go.activeInHierarchy()) return;
    for (const auto& c : go.components()) {
      // One object may carry several colliders; each is drawn and labelled on its own.
      if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->isActiveAndEnabled()) {
        colliders.push_back(collider);
      }
    }
  });
  if (colliders.empty()) return;
  const GameObject* player = GameObject::FindWithTag("Player");
  const Vector3 centre = player ? player->transform().position() : Vector3(0, 0, 0);
  // World x to the right, world z up the screen.
  const auto toScreen = [&](Vector3 p) {
    // Screen y grows downwards, hence the minus. On an 800x600 screen, a point 2 units right of
    // and 1 unit beyond the centre lands at (448, 276).
    return ImVec2(screenWidth / 2 + (p.x - centre.x) * kPixelsPerUnit,
                  screenHeight / 2 - (p.z - centre.z) * kPixelsPerUnit);
  };
  for (const Collider* collider : colliders) {
    const Vector3 scale = collider->transform().lossyScale();
    const ImVec2 at = toScreen(collider->worldCenter());
    const ImU32 color = ShapeColor(*collider);
    float labelOffset = 0;
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
      // The largest of the three scales sets the radius, which also serves as the label's distance
      // below the centre.
      labelOffset = sphere->radius() * std::max({scale.x, scale.y, scale.z}) * kPixelsPerUnit;
      list.AddCircle(at, labelOffset, color, 24, 2);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
      // Seen from above only x and z widen a capsule, so its y scale is left out.
      labelOffset = capsule->radius() * std::max(scale.x, scale.z) * kPixelsPerUnit;
      list.AddCircle(at, labelOffset, color, 24, 2);
    } else {
      // A collider that is no box has no size to ask for, so its object's scale alone gives the
      // rectangle.
      Vector3 size = scale;
      if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) size *= box->size();
      const ImVec2 half(size.x * kPixelsPerUnit / 2, size.z * kPixelsPerUnit / 2);
      list.AddRect(ImVec2(at.x - half.x, at.y - half.y), ImVec2(at.x + half.x, at.y + half.y), color, 0, 0, 2);
      // A box 2 units deep has a half height of 24 pixels, so its label starts 25 below the
      // centre.
      labelOffset = half.y;
    }
    list.AddText(ImGui::GetFont(), WindowFont::kLabelSize, ImVec2(at.x + 2, at.y + labelOffset + 1), IM_COL32(220, 220, 225, 220),
                 collider->name().c_str());
  }
}

}  // namespace engine
