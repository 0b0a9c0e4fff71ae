#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// The panel classes of the battle pass's purchase, explorer end and reward info windows.
void RegisterPassWindows();

// Builds those windows in the main menu: the pop-ups under windows, the shop's pass slot in the
// shop's battle pass section, and the explorer pass's advert in the left menu, in place of the
// regular pass's button there ("BattlePassButton") when that exists.
void BuildPassWindows(engine::Transform* windows, engine::GameObject* shop, engine::GameObject* leftMenu);

}  // namespace scenes
