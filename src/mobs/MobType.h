/*
 * Names the values 0 to 2 that MobTemplate::type holds as an int.
 */
#pragma once

namespace mobs {

enum class MobType { common = 0, elite = 1, miniboss = 2 };

}  // namespace mobs
