#pragma once

namespace modes {

// The own hero held out of play while a continue offer stands (marked dead, no moving, turning or
// skills, its run animation stopped), or let go again. Its immunity stays as it was.
void HoldOwnHero(bool held);

}  // namespace modes
