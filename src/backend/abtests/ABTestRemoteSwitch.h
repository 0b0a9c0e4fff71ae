#pragma once
#include <memory>

#include "engine/Json.h"

namespace backend {

// The shared rule of the free tokens and bots tests: the document's default switches the feature,
// and while the test runs the remote configuration's boolean does, now and at the next applied
// configuration. Nothing is stored: the variant comes anew in every process.
class ABTestRemoteSwitch : public std::enable_shared_from_this<ABTestRemoteSwitch> {
 public:
  virtual ~ABTestRemoteSwitch() = default;

  void SetTestParams(const engine::Json& doc);
  void CheckAndApplyTest();
  void OnCofigChanges();

 protected:
  // entry: the test's key in the document; remoteKey: its boolean in the remote configuration.
  ABTestRemoteSwitch(const char* entry, const char* remoteKey);
  virtual void SetTestActive(bool active) = 0;
  virtual bool IsTestActiveNow() const = 0;
  virtual void ApplyVariant(bool variant) = 0;
  // Whether a document without the entry still applies the default variant (false).
  virtual bool AppliesWithoutEntry() const = 0;

 private:
  void ReadRemote();

  const char* entry_;
  const char* remoteKey_;
};

}  // namespace backend
