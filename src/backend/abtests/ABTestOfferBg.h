#pragma once
#include "engine/Json.h"

namespace backend {

// The shared draw of the two hero offer background tests; each keeps its own static state.
class ABTestOfferBg {
 public:
  struct Names {
    const char* entry;
    const char* storeKey;
    const char* eventName;
    const char* altName;
    const char* logText;
  };
  struct Statics {
    int currentBgNumber = 0;
    int testBgNumber = 0;
    bool isTestActive = false;
  };

  void SetTestParams(const engine::Json& doc);
  void CheckAndApplyTest();

 protected:
  ABTestOfferBg(const Names& names, Statics& statics);

 private:
  const Names& names_;
  Statics& statics_;
};

}  // namespace backend
