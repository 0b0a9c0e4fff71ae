#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Value.h"
#include "engine/animation/AnimatorControllerParameterType.h"

namespace engine {

class DataReader;

// An authored animation graph: parameters, states with lengths and events, and transitions driven
// by the parameters. Shared read-only by every animator that uses it.
struct AnimatorController {
  struct Parameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
  };
  // A call by method name to the animator's object when the state's time passes `time` seconds.
  struct Event {
    float time = 0;
    std::string functionName;
    Value argument;  // Null: the method takes no argument
  };
  struct State {
    std::string name;
    int layer = 0;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<Event> events;
  };
  enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
  struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
  };
  // From a state (empty: from any state of the layer) to another once every condition holds and,
  // with hasExitTime, the source has played exitTime of its length (normalized).
  struct Transition {
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
  };

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<State> states;  // the first state of each layer is its default
  std::vector<Transition> transitions;
  // Bone offsets from the animator's object, in its local space ("RightHand", "Chest").
  std::vector<std::pair<std::string, Vector3>> bones;

  // From an authored data file: parameters {name, type "Float"|"Int"|"Bool"|"Trigger", default},
  // states {name, layer, length, loop, speed, events [{time, function, argument}]} and transitions
  // {from, to, conditions [{parameter, mode "If"|"IfNot"|"Greater"|"Less"|"Equals"|"NotEqual",
  // threshold}], exitTime}; a transition with an exitTime has one.
  static AnimatorController FromData(const DataReader& reader);

  const State* FindState(std::string_view stateName, int layer) const;
  int LayerCount() const;
};

}  // namespace engine
