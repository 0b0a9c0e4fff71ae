/*
 * Runs a controller's state machine for one object. Rebind copies the controller's parameters into
 * per-animator values and enters a starting state on each layer that has one; the setters only
 * change those values, and transitions read them on the next Advance. For each layer, Advance
 * takes at most one transition, moves the time on and then sends the events passed. Layer states
 * point into the controller, which controller_ keeps alive. Event receivers can call back into the
 * animator or destroy it, so the event code checks for both after each message.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/AnimatorSystem.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

// Event passes per step are bounded so a huge speed cannot stall a frame.
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
  // Unsigned, because a negative char would sign-extend and change the hash of non-ASCII names.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  // Hashes can be negative: "a" gives 0xE40C292C, which is -468965076 as an int.
  return static_cast<int>(h);
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

// Speed, look-at values and the record of logged warnings survive a rebind. With no controller,
// parameters and layers stay empty.
void Animator::Rebind() {
  parameters_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    parameters_.push_back({p.name, StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  layers_.resize(static_cast<std::size_t>(controller_->LayerCount()));
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    // The first state listed for a layer is its starting state. A layer without one keeps a null
    // state, which Advance skips.
    for (const auto& s : controller_->states) {
      if (s.layer == layer) {
        Enter(layer, s, 0);
        break;
      }
    }
  }
}

// Lookup for the setters. The type must match exactly, so SetBool on a trigger is refused.
// Warnings are keyed by the name, or by the hash in decimal when no name was given, so one missing
// parameter can be logged once under each.
Animator::ParameterValue* Animator::Find(int hash, Type type, std::string_view nameForLog) const {
  for (ParameterValue& p : parameters_) {
    if (p.hash != hash) continue;
    if (p.type == type) return &p;
    break;
  }
  std::string key = nameForLog.empty() ? std::to_string(hash) : std::string(nameForLog);
  if (warned_.insert(key).second) {
    Log::Warning("Animator on \"" + gameObject().name() + "\": parameter '" + key + "' does not exist or has another type");
  }
  return nullptr;
}

// Lookup for the getters, which stay silent and fall back to 0 or false.
const Animator::ParameterValue* Animator::Read(int hash, Type type) const {
  for (const ParameterValue& p : parameters_) {
    if (p.hash == hash && p.type == type) return &p;
  }
  return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (auto* p = Find(StringToHash(name), Type::Float, name)) p->f = value;
}
void Animator::SetFloat(int id, float value) {
  if (auto* p = Find(id, Type::Float, {})) p->f = value;
}
float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int id) const {
  const auto* p = Read(id, Type::Float);
  return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (auto* p = Find(StringToHash(name), Type::Int, name)) p->i = value;
}
void Animator::SetInteger(int id, int value) {
  if (auto* p = Find(id, Type::Int, {})) p->i = value;
}
int Animator::GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
int Animator::GetInteger(int id) const {
  const auto* p = Read(id, Type::Int);
  return p ? p->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (auto* p = Find(StringToHash(name), Type::Bool, name)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
  if (auto* p = Find(id, Type::Bool, {})) p->b = value;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int id) const {
  const auto* p = Read(id, Type::Bool);
  return p && p->b;
}
void Animator::SetTrigger(std::string_view name) {
  if (auto* p = Find(StringToHash(name), Type::Trigger, name)) p->b = true;
}
void Animator::SetTrigger(int id) {
  if (auto* p = Find(id, Type::Trigger, {})) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* p = Find(StringToHash(name), Type::Trigger, name)) p->b = false;
}
void Animator::ResetTrigger(int id) {
  if (auto* p = Find(id, Type::Trigger, {})) p->b = false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const AnimatorController::State* s = controller_ ? controller_->FindState(stateName, layer) : nullptr;
  if (!s) {
    Log::Warning("Animator on \"" + gameObject().name() + "\": no state \"" + std::string(stateName) + "\" on layer " +
                 std::to_string(layer));
    return;
  }
  // Uses the state's own layer, since the argument may be -1 and cannot index layers_. The change
  // is immediate: 0.5 in a 2 second state starts at 1 second, and events before that point are not
  // sent.
  Enter(s->layer, *s, normalizedTime);
}

// The layer must be a valid index; it is not checked here. The generation rises even when the same
// state is entered again, which lets FireEvents notice a restart that comparing state pointers
// would miss.
void Animator::Enter(int layer, const AnimatorController::State& state, float normalizedTime) {
  LayerState& l = layers_[static_cast<std::size_t>(layer)];
  l.state = &state;
  l.time = normalizedTime * state.length;
  ++l.generation;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
  const LayerState& l = layers_[static_cast<std::size_t>(layer)];
  if (!l.state) return info;
  info.name = l.state->name;
  info.shortNameHash = StringToHash(l.state->name);
  const float stateSpeed = std::fabs(l.state->speed);
  // A 2 second state at speed 2 reports 1 second. The animator's own speed is not included, and a
  // state speed of 0 reports the unscaled length.
  info.length = stateSpeed > 0 ? l.state->length / stateSpeed : l.state->length;
  // Not wrapped for loops: 5 seconds into a 2 second state gives 2.5, two full cycles and a half.
  info.normalizedTime = l.state->length > 0 ? l.time / l.state->length : 1.0f;
  info.loop = l.state->loop;
  return info;
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

// Bone offsets are fixed in the controller, so the result follows the object's transform but not
// the state being played.
Vector3 Animator::GetBonePosition(std::string_view bone) const {
  if (controller_) {
    for (const auto& [name, offset] : controller_->bones) {
      if (name == bone) return transform().TransformPoint(offset);
    }
  }
  return transform().position();
}

void Animator::SetLookAtWeight(float weight, float, float, float, float) { lookAtWeight_ = weight; }

// If and IfNot read only the boolean value, which stays at its default for floats and integers;
// the other modes compare as floats, with booleans and triggers as 1 or 0. A parameter that does
// not exist fails every mode, IfNot and NotEqual included.
bool Animator::ConditionHolds(const AnimatorController::Condition& c) const {
  for (const ParameterValue& p : parameters_) {
    if (p.name != c.parameter) continue;
    const float v = p.type == Type::Float ? p.f : p.type == Type::Int ? static_cast<float>(p.i) : (p.b ? 1.0f : 0.0f);
    switch (c.mode) {
      case AnimatorController::ConditionMode::If: return p.b;
      case AnimatorController::ConditionMode::IfNot: return !p.b;
      case AnimatorController::ConditionMode::Greater: return v > c.threshold;
      case AnimatorController::ConditionMode::Less: return v < c.threshold;
      case AnimatorController::ConditionMode::Equals: return v == c.threshold;
      case AnimatorController::ConditionMode::NotEqual: return v != c.threshold;
    }
  }
  return false;
}

void Animator::TryTransition(int layer) {
  LayerState& l = layers_[static_cast<std::size_t>(layer)];
  if (!l.state) return;
  // Transitions from any state are checked before the current state's own, as authored.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : controller_->transitions) {
      const bool fromAny = t.from.empty();
      if (fromAny != (pass == 0)) continue;
      if (!fromAny && t.from != l.state->name) continue;
      // Measured before this step's time is added. With length 2 and exitTime 0.75 the transition
      // opens at 1.5 seconds and, as time is not wrapped, stays open in later loops. A state of
      // zero length counts as finished.
      if (t.hasExitTime && (l.state->length <= 0 ? 1.0f : l.time / l.state->length) < t.exitTime) continue;
      // An empty condition list passes, so such a transition depends on its exit time alone, if it
      // has one.
      if (!std::all_of(t.conditions.begin(), t.conditions.end(), [this](const auto& c) { return ConditionHolds(c); })) continue;
      // The target's name is looked up last: most transitions fail on their conditions every frame.
      const AnimatorController::State* target = controller_->FindState(t.to, layer);
      // Without the second test, a transition from any state would restart its own target on every
      // step while its conditions held. A state can still return to itself through a transition
      // that names it as the source.
      if (!target || (fromAny && target == l.state)) continue;
      // Triggers are cleared only once the transition is certain, so a failed attempt leaves them
      // set. Parameters are shared by all layers, and layers run in ascending order, so a trigger
      // used by layer 0 is already cleared when layer 1 is checked.
      for (const auto& c : t.conditions) {
        for (ParameterValue& p : parameters_) {
          if (p.name == c.parameter && p.type == Type::Trigger) p.b = false;
        }
      }
      Enter(layer, *target, 0);
      return;
    }
  }
}

// Sends the events in the half-open range from..to, so one lying exactly on the boundary between
// two steps fires once, in the later step. For a looping state of length 2 with an event at 0.5, a
// step from 1.5 to 4.6 covers cycles 0 to 2 and fires at 2.5 and 4.5. Time that stands still or
// runs backwards sends nothing.
void Animator::FireEvents(int layer, float from, float to) {
  const LayerState& l = layers_[static_cast<std::size_t>(layer)];
  const AnimatorController::State* state = l.state;
  const std::uint64_t generation = l.generation;
  if (state->events.empty() || !(to > from)) return;
  const float length = state->length;
  const int firstCycle = state->loop && length > 0 ? static_cast<int>(std::floor(from / length)) : 0;
  const int lastCycle = state->loop && length > 0 ? static_cast<int>(std::floor(to / length)) : 0;
  Ref<Animator> self(this);
  // Cycles past the limit are dropped, not postponed, because the layer's time has already moved
  // on.
  for (int cycle = firstCycle; cycle <= lastCycle && cycle - firstCycle < kMaxLoopsPerStep; ++cycle) {
    for (const auto& e : state->events) {
      const float at = e.time + static_cast<float>(cycle) * length;
      if (at < from || at >= to) continue;
      // A null argument is sent as an empty list, not as one null value.
      const std::span<const Value> args(&e.argument, e.argument.isNull() ? 0 : 1);
      const int received = gameObject().SendMessage(e.functionName, args);
      if (received == 0) {
        Log::Warning("Animation event \"" + e.functionName + "\" of state \"" + state->name + "\" on \"" +
                     gameObject().name() + "\" has no receiver");
      }
      // A receiver may have destroyed us or started another state.
      if (!self || layers_[static_cast<std::size_t>(layer)].generation != generation) return;
    }
  }
}

void Animator::Advance(float deltaTime) {
  if (!controller_) return;
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    Ref<Animator> self(this);
    TryTransition(layer);
    LayerState& l = layers_[static_cast<std::size_t>(layer)];
    if (!l.state) continue;
    // Read after the transition, so a state just entered starts from 0 and its event at time 0 is
    // sent in this same step.
    const float from = l.time;
    // Stored before the events go out, so a receiver that calls Play has its new start time kept.
    l.time += deltaTime * speed_ * l.state->speed;
    FireEvents(layer, from, l.time);
    // Must come before the loop touches layers_ again, as a receiver may have destroyed this
    // animator.
    if (!self) return;
  }
}

// Enabling does not rebind, so the animator resumes with the states, times and parameters it held.
void Animator::OnEnable() { AnimatorSystem::Get().Add(*this); }
void Animator::OnDisable() { AnimatorSystem::Get().Remove(*this); }

}  // namespace engine
