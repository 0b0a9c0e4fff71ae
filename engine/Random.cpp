/*
 * Forwards each call to the one Rng that SharedRng finds for the current context, so a draw
 * anywhere in that context shifts what its later callers get.
 */
#include "engine/Random.h"

#include "engine/Context.h"

namespace engine {
namespace {

struct SharedRandom {
  // The option is read once, at construction; reseeding afterwards goes through InitState.
  explicit SharedRandom(Context& context) : rng(context.options().randomSeed) {}
  Rng rng;
};

Rng& SharedRng() {
  return ClientStatic<SharedRandom>().rng;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  SharedRng() = Rng(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  return SharedRng().Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return SharedRng().Range(minInclusive, maxInclusive);
}

float Random::value() {
  return SharedRng().value();
}

Vector2 Random::insideUnitCircle() {
  return SharedRng().insideUnitCircle();
}

Vector3 Random::insideUnitSphere() {
  return SharedRng().insideUnitSphere();
}

Vector3 Random::onUnitSphere() {
  return SharedRng().onUnitSphere();
}

// Saving this and passing it to set_state later resumes the sequence from the saved point.
Rng::State Random::state() {
  return SharedRng().state();
}

void Random::set_state(const Rng::State& state) {
  SharedRng().set_state(state);
}

}  // namespace engine
