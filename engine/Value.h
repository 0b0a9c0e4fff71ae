#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Value;
using ValueArray = std::vector<Value>;
using ValueDict = std::vector<std::pair<Value, Value>>;  // keeps insertion order

// The kinds a Value can hold, in the order of Value::Data's alternatives.
enum class ValueKind : std::uint8_t {
  Null, Bool, Byte, Int, Long, Float, Double, String, Vector2, Vector3, Quaternion,
  ByteArray, IntArray, FloatArray, Array, Dict,
};

// A typed value of the kinds that travel by name: message and remote-call arguments, room and
// player properties, instantiation data.
struct Value {
  using Data = std::variant<std::monostate, bool, std::uint8_t, std::int32_t, std::int64_t, float, double,
                            std::string, Vector2, Vector3, Quaternion, std::vector<std::uint8_t>,
                            std::vector<std::int32_t>, std::vector<float>, ValueArray, ValueDict>;
  Data data;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool v) : data(v) {}
  Value(std::uint8_t v) : data(v) {}
  Value(std::int32_t v) : data(v) {}
  Value(std::int64_t v) : data(v) {}
  Value(float v) : data(v) {}
  Value(double v) : data(v) {}
  Value(const char* v) : data(std::string(v)) {}
  Value(std::string v) : data(std::move(v)) {}
  Value(Vector2 v) : data(v) {}
  Value(Vector3 v) : data(v) {}
  Value(Quaternion v) : data(v) {}
  Value(std::vector<std::uint8_t> v) : data(std::move(v)) {}
  Value(std::vector<std::int32_t> v) : data(std::move(v)) {}
  Value(std::vector<float> v) : data(std::move(v)) {}
  Value(ValueArray v) : data(std::move(v)) {}
  Value(ValueDict v) : data(std::move(v)) {}

  ValueKind kind() const { return static_cast<ValueKind>(data.index()); }
  bool isNull() const { return kind() == ValueKind::Null; }
  template <class T>
  bool is() const { return std::holds_alternative<T>(data); }
  // The held T, or nullptr when the value holds another kind.
  template <class T>
  const T* as() const { return std::get_if<T>(&data); }
  template <class T>
  T* as() { return std::get_if<T>(&data); }

  friend bool operator==(const Value& a, const Value& b) { return a.data == b.data; }
};

const char* ValueKindName(ValueKind kind);

}  // namespace engine
