#pragma once

namespace scenes {

// Registers the hero bomb and the lightning strike's networked visual in the current context.
void RegisterBombTemplates();

}  // namespace scenes
