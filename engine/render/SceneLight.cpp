/*
 * Keeps one light per client; Set replaces every field by copying.
 */
#include "engine/render/SceneLight.h"

#include "engine/Context.h"

namespace engine {

const SceneLight& SceneLight::Get() { return ClientStatic<SceneLight>(); }

void SceneLight::Set(const SceneLight& light) { ClientStatic<SceneLight>() = light; }

}  // namespace engine
