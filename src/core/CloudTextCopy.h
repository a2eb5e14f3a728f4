#pragma once
// The cloud copy of the token count, as the ledger hands it "Tokens N" after every change; the
// bridge to the phone's cloud saved game (above) answers.
#include <string>

namespace nk {

class CloudTextCopy {
 public:
  // The application's bridge, or nullptr.
  static inline CloudTextCopy* current = nullptr;

  virtual void SaveToCloud(const std::string& text) = 0;

 protected:
  ~CloudTextCopy() = default;
};

}  // namespace nk
