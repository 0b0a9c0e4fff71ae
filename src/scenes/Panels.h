#pragma once

namespace scenes {

// Registers the game's panel classes for the layouts of data/ui and, in the current context, one
// template per layout. Every context that builds a screen calls it once.
void RegisterLayouts();

}  // namespace scenes
