#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace services {

// The platform's share sheet, as a stand-in that records what it was asked to share.
class ShareSheet {
 public:
  struct Shared {
    std::filesystem::path file;
    std::string mimeType;
    std::string subject;
    std::string body;
    std::string recipient;
  };

  static ShareSheet& Get();
  void Share(Shared what) { shared_.push_back(std::move(what)); }
  const std::vector<Shared>& shared() const { return shared_; }

 private:
  std::vector<Shared> shared_;
};

}  // namespace services
