/*
 * Serves scale changes by ticket: Run takes a number and waits until served_ reaches it.
 */
#include "src/effects/fx/ScaleSteps.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace effects {

engine::Routine ScaleSteps::Run(engine::Transform& transform, engine::Vector3 target, float fraction) {
  // The destructor gives the ticket back even when the coroutine is destroyed midway, so later
  // changes are not left waiting.
  const Turn turn{*this, taken_++};
  co_await engine::WaitUntil{[this, number = turn.number] { return served_ == number; }};
  for (;;) {
    const engine::Vector3 scale = transform.localScale();
    transform.set_localScale(scale + scale * fraction * engine::Time::deltaTime());
    const float x = transform.localScale().x;
    if (fraction >= 0 ? x >= target.x : x <= target.x) break;
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
  transform.set_localScale(target);
}

void ScaleSteps::Finish(std::uint64_t turn) {
  // If 1 ends while 0 is served, it is only noted; when 0 ends, served_ moves to 2.
  finished_.insert(turn);
  while (finished_.erase(served_) > 0) ++served_;
}

}  // namespace effects
