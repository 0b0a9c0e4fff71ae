/*
 * Reads a JSON object text through the parser's event callbacks and keeps the top-level members
 * that were complete when reading stopped. Read hands a MemberCollector to the parser; Scalar
 * takes plain values, Open and Close build containers on a stack, and both paths end in Put, which
 * stores a finished value in its parent or in the result. The collector writes straight into the
 * result's fields, so what was gathered survives a stop.
 */
#include "src/backend/store/SalvagedMembers.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace backend {
namespace {

using engine::Json;

// Takes the parser's events; a member enters the result only once its value is whole.
class MemberCollector {
 public:
  MemberCollector(Json& members, std::string& damage) : members_(members), damage_(damage) {}

  bool null() { return Scalar(nullptr); }
  bool boolean(bool value) { return Scalar(value); }
  bool number_integer(Json::number_integer_t value) { return Scalar(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Scalar(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Scalar(value); }
  bool string(Json::string_t& value) { return Scalar(std::move(value)); }
  bool binary(Json::binary_t& value) { return Scalar(Json::binary(std::move(value))); }
  bool start_object(std::size_t /*elements*/) { return Open(Json::object()); }
  bool start_array(std::size_t /*elements*/) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(Json::string_t& key) {
    (open_.empty() ? memberKey_ : keys_.back()) = std::move(key);
    return true;
  }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Json::exception& error) {
    damage_ = error.what();
    return false;
  }

 private:
  bool Scalar(Json value) { return inObject_ ? Put(std::move(value)) : NotAnObject(); }

  // The text's outermost object is flagged but not pushed, so an empty stack means the parser
  // stands between members of the result.
  bool Open(Json container) {
    if (!inObject_) {
      if (!container.is_object()) return NotAnObject();
      inObject_ = true;
      return true;
    }
    open_.push_back(std::move(container));
    keys_.emplace_back();
    return true;
  }

  bool Close() {
    if (open_.empty()) return true;  // the text's own object
    Json done = std::move(open_.back());
    open_.pop_back();
    keys_.pop_back();
    return Put(std::move(done));
  }

  bool Put(Json value) {
    // In {"a":1,"b":[2 the 1 goes into members under a at once, but the 2 goes into the array
    // still on the stack; without its closing bracket b never reaches members. A repeated key
    // overwrites the earlier value.
    if (open_.empty()) {
      members_[memberKey_] = std::move(value);
    } else if (open_.back().is_array()) {
      open_.back().push_back(std::move(value));
    } else {
      open_.back()[keys_.back()] = std::move(value);
    }
    return true;
  }

  bool NotAnObject() {
    damage_ = "the text is not a JSON object";
    return false;
  }

  Json& members_;
  std::string& damage_;
  bool inObject_ = false;
  std::string memberKey_;
  // The containers of the member being read, outermost first, each with its pending key.
  std::vector<Json> open_;
  std::vector<std::string> keys_;
};

}  // namespace

SalvagedMembers SalvagedMembers::Read(std::string_view text) {
  SalvagedMembers result;
  MemberCollector collector(result.members, result.damage);
  Json::sax_parse(text, &collector);
  return result;
}

}  // namespace backend
