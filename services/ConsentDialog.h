#pragma once
#include <functional>

namespace services {

// The platform's privacy and consent dialog, as a stand-in: it records each showing and answers on
// the next frame with the scripted answer (accepted, with consent granted, unless a test says no).
class ConsentDialog {
 public:
  static ConsentDialog& Get();

  // answer(granted) runs on the main thread at the start of the next frame.
  void Show(std::function<void(bool granted)> answer);

  void set_answer(bool granted) { granted_ = granted; }
  int shownCount() const { return shownCount_; }

 private:
  bool granted_ = true;
  int shownCount_ = 0;
};

}  // namespace services
