/*
 * Turns authored data into an AnimatorController and answers lookups on the result. FromData reads
 * the three lists through one helper that hands each entry to its own reader, then checks the
 * state names used by the transitions, so a bad reference is reported at load. List order is kept
 * from the data, which matters because the first state of a layer is its default.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/DataAssets.h"

namespace engine {

namespace {
// Searches the table for an exact match, so "float" does not find "Float". Nothing is returned
// after Fail, so this relies on Fail not returning.
template <class E, std::size_t N>
E ReadName(const DataReader& reader, std::string_view field, const std::array<std::pair<std::string_view, E>, N>& names) {
  const std::string name = reader.Required<std::string>(field);
  for (const auto& [text, value] : names) {
    if (text == name) return value;
  }
  reader.Fail(field, "unknown name \"" + name + "\"");
}

AnimatorController::Parameter ReadParameter(const DataReader& r) {
  using T = AnimatorControllerParameterType;
  static constexpr std::array<std::pair<std::string_view, T>, 4> kTypes{
      {{"Float", T::Float}, {"Int", T::Int}, {"Bool", T::Bool}, {"Trigger", T::Trigger}}};
  AnimatorController::Parameter p;
  p.name = r.Required<std::string>("name");
  p.type = ReadName(r, "type", kTypes);
  // Only the default that fits the type is read, and the others keep their initial values. A
  // Trigger has none, so a "default" given for it is not looked at.
  switch (p.type) {
    case T::Float: p.defaultFloat = r.Optional<float>("default", 0); break;
    case T::Int: p.defaultInt = r.Optional<int>("default", 0); break;
    case T::Bool: p.defaultBool = r.Optional<bool>("default", false); break;
    case T::Trigger: break;
  }
  return p;
}

AnimatorController::State ReadState(const DataReader& r) {
  AnimatorController::State s;
  s.name = r.Required<std::string>("name");
  s.layer = r.Optional<int>("layer", 0);
  s.length = r.Optional<float>("length", 1);
  s.loop = r.Optional<bool>("loop", false);
  s.speed = r.Optional<float>("speed", 1);
  if (r.Has("events")) {
    const DataReader events = r.Child("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
      const DataReader e = events.At(i);
      AnimatorController::Event event{e.Required<float>("time"), e.Required<std::string>("function"), Value()};
      // Without the field the Value stays null, which marks a method that takes no argument. An
      // argument is read as text.
      if (e.Has("argument")) event.argument = Value(e.Required<std::string>("argument"));
      s.events.push_back(std::move(event));
    }
  }
  return s;
}

AnimatorController::Transition ReadTransition(const DataReader& r) {
  using M = AnimatorController::ConditionMode;
  static constexpr std::array<std::pair<std::string_view, M>, 6> kModes{{{"If", M::If},
                                                                          {"IfNot", M::IfNot},
                                                                          {"Greater", M::Greater},
                                                                          {"Less", M::Less},
                                                                          {"Equals", M::Equals},
                                                                          {"NotEqual", M::NotEqual}}};
  AnimatorController::Transition t;
  t.from = r.Optional<std::string>("from", "");
  t.to = r.Required<std::string>("to");
  if (r.Has("conditions")) {
    const DataReader conditions = r.Child("conditions");
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const DataReader c = conditions.At(i);
      t.conditions.push_back({c.Required<std::string>("parameter"), ReadName(c, "mode", kModes), c.Optional<float>("threshold", 0)});
    }
  }
  // The presence of the field sets the flag, not its value: an authored exitTime of 0 still counts
  // as an exit time, while a missing one gives false beside the fallback of 1.
  t.hasExitTime = r.Has("exitTime");
  t.exitTime = r.Optional<float>("exitTime", 1);
  return t;
}

// A missing field reads as an empty list, so a controller may leave out any of its sections.
template <class T>
std::vector<T> ReadList(const DataReader& reader, std::string_view field, T (*read)(const DataReader&)) {
  std::vector<T> list;
  if (!reader.Has(field)) return list;
  const DataReader items = reader.Child(field);
  for (std::size_t i = 0; i < items.size(); ++i) list.push_back(read(items.At(i)));
  return list;
}
}  // namespace

AnimatorController AnimatorController::FromData(const DataReader& reader) {
  AnimatorController c;
  c.name = reader.Optional<std::string>("name", "");
  c.parameters = ReadList(reader, "parameters", &ReadParameter);
  c.states = ReadList(reader, "states", &ReadState);
  c.transitions = ReadList(reader, "transitions", &ReadTransition);
  // Has to follow the reading of the states. Layer -1 searches all layers, so this checks only
  // that the name exists somewhere. An empty source stands for any state and is not looked up.
  for (const Transition& t : c.transitions) {
    if (!t.from.empty() && !c.FindState(t.from, -1)) reader.Fail("transitions", "no state \"" + t.from + "\"");
    if (!c.FindState(t.to, -1)) reader.Fail("transitions", "no state \"" + t.to + "\"");
  }
  return c;
}

// A negative layer matches every layer. When several states fit, the first in list order wins. The
// pointer leads into states, so it must not be kept across a change to that vector.
const AnimatorController::State* AnimatorController::FindState(std::string_view stateName, int layer) const {
  for (const State& s : states) {
    if (s.name == stateName && (layer < 0 || s.layer == layer)) return &s;
  }
  return nullptr;
}

// One more than the highest layer index, not the number of layers in use: states on layers 0 and 2
// give 3, and no states give 0.
int AnimatorController::LayerCount() const {
  int count = 0;
  for (const State& s : states) count = std::max(count, s.layer + 1);
  return count;
}

}  // namespace engine
