#pragma once
#include <memory>

#include "engine/Json.h"

namespace backend {

// The shared rule of the progressive offer and premium pass tests: a stored variant, else a
// draw of its own while the test is manual, else the remote configuration.
class ABTestManualOrRemote : public std::enable_shared_from_this<ABTestManualOrRemote> {
 public:
  struct Names {
    const char* entry;
    const char* key;  // the store key and the remote key
    const char* eventName;
    const char* altName;
    bool logs;  // only the progressive offer writes its steps to the log
  };

  void SetTestParams(const engine::Json& doc);
  void CheckAndApplyTest();

 protected:
  explicit ABTestManualOrRemote(const Names& names);
  bool flag() const;
  void set_flag(bool flag);

 private:
  void LogStep(const std::string& text) const;

  const Names& names_;
  bool flag_ = false;
  bool isActive_ = false;
  bool isManualTest_ = false;
};

}  // namespace backend
