#pragma once

namespace engine {
class Context;
}

namespace scenes {

// The composition root: adds every named scene, in build order, to the context's scene manager.
void RegisterScenes(engine::Context& context);

}  // namespace scenes
