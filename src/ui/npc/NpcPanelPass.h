#pragma once

namespace backend {
class ADSController;
}

namespace ui {

// The pass that grants the jinn's and the girl's extra perk without an advertisement: the event's
// heroic pass in the time and survival modes, the battle pass elsewhere.
bool IsNpcPassActive();
// The client's advertising facade; none outside a scene that has one.
backend::ADSController* NpcAds();
// False as well when the scene has no advertising facade.
bool NpcCanShowAds();

}  // namespace ui
