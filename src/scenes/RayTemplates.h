#pragma once

namespace scenes {

// Registers the heroes' networked rays: the power ray's beam, the chain ray and the stun ray's strike.
void RegisterRayTemplates();

}  // namespace scenes
