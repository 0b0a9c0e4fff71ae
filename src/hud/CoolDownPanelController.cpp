/*
 * Shows one pooled tooltip at a time at the spot in the world under the cursor. InstObject puts
 * the previous one away, builds text, colour and sound from the type, casts a ray from the main
 * camera and starts the removal timer. currentPanel_ and removal_ describe the same tooltip, so
 * they are set and cleared together.
 */
#include "src/hud/CoolDownPanelController.h"

#include <cmath>
#include <stdexcept>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/loc/Localization.h"
#include "engine/physics/Physics.h"
#include "src/core/pools/PoolsManager.h"
#include "src/hud/CoolDownTooltip.h"
#include "src/hud/CursorController.h"

namespace hud {

namespace {

struct TooltipLook {
  const char* term;
  engine::Color color;
  const char* sound;  // none for the resource
};

TooltipLook LookOf(TooltipType type) {
  switch (type) {
    case TooltipType::cd:
      return {"tkCdTooltip", CoolDownPanelController::kCdTextColor, "skillCd"};
    case TooltipType::mana:
      return {"tkManaTooltip", CoolDownPanelController::kManaTextColor, "notEnoughMana"};
    default:
      // Types other than cd and mana get the resource look, whose null sound InstObject tests for.
      return {"tkResourceTooltip", CoolDownPanelController::kResourceTextColor, nullptr};
  }
}

std::string TooltipText(const char* term, double value) {
  const std::string composite = engine::Localization::Translate(term);
  try {
    // The format string comes from the translations, so a malformed one is logged and the bare
    // number is shown instead.
    return engine::Format(composite, value);
  } catch (const std::invalid_argument& error) {
    engine::Log::Error(std::string("cooldown tooltip: the text of ") + term + " does not format: " + error.what());
    return engine::ToString(value);
  }
}

}  // namespace

void CoolDownPanelController::PutAway() {
  // The old timer has to stop first, or it would despawn the next tooltip before its time.
  if (removal_) StopCoroutine(removal_);
  removal_ = {};
  if (CoolDownTooltip* shown = currentPanel_.get()) core::PoolsManager::Despawn(&shown->gameObject());
  currentPanel_ = nullptr;
}

void CoolDownPanelController::InstObject(double value, const std::string& icon, TooltipType type) {
  PutAway();
  // Mana is rounded up to a whole number: 2.1 shows as 3.
  if (type == TooltipType::mana) value = std::ceil(value);
  const TooltipLook look = LookOf(type);
  const std::string text = TooltipText(look.term, value);
  const engine::Camera* camera = engine::Camera::main();
  // Comes before the camera and ray tests, so the sound plays even when no tooltip can be placed.
  if (look.sound && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().PlayAt(look.sound, camera ? camera->transform().position() : engine::Vector3(0));
  }
  if (!camera) return;
  const CursorController* cursor = CursorController::Get();
  const engine::Ray ray = camera->ScreenPointToRay(cursor ? cursor->GetMousePosition() : engine::Vector3(0));
  engine::RaycastHit hit;
  // When the ray hits nothing on the mask no tooltip appears, and the previous one is already
  // gone.
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, kRayLength, kTooltipLayerMask)) return;
  engine::GameObject* go = core::PoolsManager::Inst(kTooltipTemplate, hit.point - engine::Vector3(0, 0, 0.5f),
                                                    engine::Quaternion(1, 0, 0, 0));
  CoolDownTooltip* tooltip = go ? go->GetComponent<CoolDownTooltip>() : nullptr;
  if (!tooltip) {
    engine::Log::Error("cooldown tooltip: the template " + std::string(kTooltipTemplate) + " makes no tooltip");
    return;
  }
  tooltip->Set(text, look.color, icon);
  currentPanel_ = tooltip;
  removal_ = StartCoroutine(RemoveLater());
}

engine::Routine CoolDownPanelController::RemoveLater() {
  co_await engine::WaitForSeconds{kShownSeconds};
  // Repeats PutAway's clean-up without calling it, since PutAway would stop the coroutine that is
  // running here.
  removal_ = {};
  if (CoolDownTooltip* shown = currentPanel_.get()) core::PoolsManager::Despawn(&shown->gameObject());
  currentPanel_ = nullptr;
}

}  // namespace hud
