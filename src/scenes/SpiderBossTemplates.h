#pragma once

namespace scenes {

// The spider boss's lobbed web and the portal of a mob's hop.
void RegisterSpiderBossTemplates();

}  // namespace scenes
