/*
 * Lists the value kinds that an animator parameter can have.
 */
#pragma once

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

}  // namespace engine
