/*
 * Turns a filter text into a list of terms and tests a room's properties against them. Parse
 * drives a Lexer through key, operator and literal, then expects either the end or AND, so
 * "level>=5 AND mode='duel'" becomes two terms. Matches needs every term to hold and stops at the
 * first that fails. It relies on Parse storing only integer, double or string literals.
 */
#include "realtime/LobbyFilter.h"

#include <cctype>
#include <charconv>

namespace realtime {
namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}
  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool AtEnd() {
    SkipSpace();
    return pos_ >= text_.size();
  }
  // Takes the longest run of word characters, so "ANDROID" is not read as AND; empty, with nothing
  // but space consumed, when there is none.
  std::string_view Word() {
    SkipSpace();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  std::string_view Operator() {
    SkipSpace();
    // Two-character operators come first: with "<" ahead of "<=", "a<=5" would leave "=5" for
    // Literal, which refuses it.
    for (std::string_view op : {"<=", ">=", "<>", "!=", "=", "<", ">"}) {
      if (text_.substr(pos_, op.size()) == op) {
        pos_ += op.size();
        return op;
      }
    }
    return {};
  }
  // Quoted text runs to the next quote, with no escapes. A number with a dot becomes a double, one
  // without an int64: "5" and "5.0" give different types. An integer outside the int64 range gives
  // nullopt.
  std::optional<engine::Value> Literal() {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == '\'') {
      const std::size_t end = text_.find('\'', pos_ + 1);
      if (end == std::string_view::npos) return std::nullopt;
      std::string s(text_.substr(pos_ + 1, end - pos_ - 1));
      pos_ = end + 1;
      return engine::Value(std::move(s));
    }
    const std::size_t start = pos_;
    if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
    bool dot = false;
    while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
      dot |= text_[pos_] == '.';
      ++pos_;
    }
    std::string_view num = text_.substr(start, pos_ - start);
    // from_chars accepts a leading minus but not a plus.
    if (!num.empty() && num[0] == '+') num.remove_prefix(1);
    if (num.empty()) return std::nullopt;
    if (dot) {
      double d = 0;
      auto r = std::from_chars(num.data(), num.data() + num.size(), d);
      // The whole run must be used: "1.2.3" stops at the second dot and is refused.
      if (r.ec != std::errc() || r.ptr != num.data() + num.size()) return std::nullopt;
      return engine::Value(d);
    }
    std::int64_t i = 0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), i);
    if (r.ec != std::errc() || r.ptr != num.data() + num.size()) return std::nullopt;
    return engine::Value(i);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Brings the numeric kinds to double, so that an int32 property 5 equals the literal 5.0; nullopt
// for other kinds.
std::optional<double> AsNumber(const engine::Value& v) {
  if (auto* b = v.as<std::uint8_t>()) return *b;
  if (auto* i = v.as<std::int32_t>()) return *i;
  if (auto* l = v.as<std::int64_t>()) return static_cast<double>(*l);
  if (auto* f = v.as<float>()) return *f;
  if (auto* d = v.as<double>()) return *d;
  return std::nullopt;
}

}  // namespace

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<LobbyFilter> {
    if (error) *error = why;
    return std::nullopt;
  };
  LobbyFilter filter;
  Lexer lex(text);
  if (lex.AtEnd()) return filter;
  for (;;) {
    Term term;
    term.key = std::string(lex.Word());
    if (term.key.empty()) return fail("expected a property name");
    const std::string_view op = lex.Operator();
    if (op == "=") term.cmp = Cmp::Eq;
    else if (op == "<>" || op == "!=") term.cmp = Cmp::Ne;
    else if (op == "<") term.cmp = Cmp::Lt;
    else if (op == "<=") term.cmp = Cmp::Le;
    else if (op == ">") term.cmp = Cmp::Gt;
    else if (op == ">=") term.cmp = Cmp::Ge;
    else return fail("expected a comparison");
    auto literal = lex.Literal();
    if (!literal) return fail("expected a number or a quoted text");
    term.literal = std::move(*literal);
    filter.terms_.push_back(std::move(term));
    if (lex.AtEnd()) return filter;
    // "a=1 b=2" fails here, while "a=1 AND" passes and fails on the missing key in the next round.
    if (!EqualsIgnoreCase(lex.Word(), "AND")) return fail("expected AND");
  }
}

bool LobbyFilter::Matches(const engine::ValueDict& properties) const {
  for (const Term& term : terms_) {
    const engine::Value* found = nullptr;
    for (const auto& [k, v] : properties) {
      if (auto* s = k.as<std::string>(); s && *s == term.key) found = &v;
    }
    if (!found) return false;
    // Negative, zero or positive as the property sorts before, with or after the literal.
    int order;
    if (auto* lit = term.literal.as<std::string>()) {
      auto* s = found->as<std::string>();
      if (!s) return false;
      // Text compares character by character and by case, so '10' sorts before '9'.
      order = s->compare(*lit);
    } else {
      auto a = AsNumber(*found);
      auto b = AsNumber(term.literal);
      if (!a) return false;
      order = *a < *b ? -1 : (*a > *b ? 1 : 0);
    }
    bool ok = false;
    switch (term.cmp) {
      case Cmp::Eq: ok = order == 0; break;
      case Cmp::Ne: ok = order != 0; break;
      case Cmp::Lt: ok = order < 0; break;
      case Cmp::Le: ok = order <= 0; break;
      case Cmp::Gt: ok = order > 0; break;
      case Cmp::Ge: ok = order >= 0; break;
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace realtime
