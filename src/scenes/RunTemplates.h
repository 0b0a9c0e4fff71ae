#pragma once

namespace scenes {

// Registers the hero's networked template in the current context.
void RegisterRunTemplates();

}  // namespace scenes
