#pragma once

namespace scenes {

// Registers the heroes' networked rays: the power ray's beam and the chain ray.
void RegisterRayTemplates();

}  // namespace scenes
