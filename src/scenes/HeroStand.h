#pragma once

namespace engine {
class GameObject;
}
namespace heroes {
class HeroPlace;
}

namespace scenes {

// Gives a stand object (placed by the caller over its plinth) its chosen-hero effect, the camera
// that frames it while a hero window is open, and the stand itself.
heroes::HeroPlace& AddHeroStand(engine::GameObject& stand);

}  // namespace scenes
