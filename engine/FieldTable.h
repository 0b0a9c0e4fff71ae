#pragma once
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Light on purpose: data class headers include it, so the readers are templates over the reader type
// and DataAssets.h is needed only where a table is read.
class DataReader;

// The value's own DataReader::As<M> conversion.
struct AsMember {};

// One field of a data class: the JSON key, the member it fills, whether it may be absent (then the
// member keeps its default) and how the value converts (AsMember, or a callable M(const DataReader&)
// given the field's value).
template <class C, class M, class Convert>
struct DataField {
  std::string_view name;
  M C::*member;
  bool optional;
  Convert convert;

  template <class Reader, class Object>
  void Read(const Reader& reader, Object& object) const {
    if (optional && !reader.Has(name)) return;
    const Reader value = reader.Child(name);
    if constexpr (std::is_same_v<Convert, AsMember>) {
      object.*member = value.template As<M>();
    } else {
      object.*member = convert(value);
    }
  }
};

template <class C, class M>
constexpr DataField<C, M, AsMember> Req(std::string_view name, M C::*member) {
  return {name, member, false, {}};
}
template <class C, class M, class Convert>
constexpr DataField<C, M, Convert> Req(std::string_view name, M C::*member, Convert convert) {
  return {name, member, false, convert};
}
// Absent or null leaves the member's default; a present value of the wrong type still fails.
template <class C, class M>
constexpr DataField<C, M, AsMember> Opt(std::string_view name, M C::*member) {
  return {name, member, true, {}};
}
template <class C, class M, class Convert>
constexpr DataField<C, M, Convert> Opt(std::string_view name, M C::*member, Convert convert) {
  return {name, member, true, convert};
}

// A converter of a list whose elements convert with convert (a callable T(const DataReader&)).
template <class Convert>
constexpr auto EachOf(Convert convert) {
  return [convert](const auto& list) {
    std::vector<decltype(convert(list))> values;
    const std::size_t n = list.size();
    values.reserve(n);
    for (std::size_t i = 0; i < n; ++i) values.push_back(convert(list.At(i)));
    return values;
  };
}

// A data class's fields, declared once and read in order:
//   static constexpr auto Fields() { return engine::FieldTable{engine::Req("name", &Row::name), ...}; }
// DataReader::As<T> reads a T with such a table, then runs T's `void AfterRead(const DataReader&)`
// when it has one (checks across fields, derived values).
template <class... Fields>
class FieldTable {
 public:
  constexpr explicit FieldTable(Fields... fields) : fields_(fields...) {}

  template <class Reader, class Object>
  void Read(const Reader& reader, Object& object) const {
    std::apply([&](const auto&... field) { (field.Read(reader, object), ...); }, fields_);
  }
  // Calls visit(field) for each field in order.
  template <class Visit>
  constexpr void ForEach(Visit&& visit) const {
    std::apply([&](const auto&... field) { (visit(field), ...); }, fields_);
  }

 private:
  std::tuple<Fields...> fields_;
};

template <class T>
concept HasFieldTable = requires { T::Fields(); };

template <HasFieldTable T>
T ReadFieldTable(const DataReader& reader) {
  static constexpr auto kFields = T::Fields();
  T object{};
  kFields.Read(reader, object);
  if constexpr (requires { object.AfterRead(reader); }) object.AfterRead(reader);
  return object;
}

}  // namespace engine
