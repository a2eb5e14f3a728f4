#pragma once
// The cloud copy of the token count: the ledger hands it "Tokens N" after every change, and a
// continued run asks it for the text it holds. The bridge to the phone's cloud saved game (above)
// answers, registered as `current` for as long as it exists.
#include <functional>
#include <optional>
#include <string>

namespace nk {

class CloudTextCopy {
 public:
  // The saved text, or none when the cloud holds nothing.
  using AfterLoad = std::function<void(const std::optional<std::string>&)>;

  // The application's bridge, or nullptr.
  static inline CloudTextCopy* current = nullptr;

  virtual void SaveToCloud(const std::string& text) = 0;
  // Answers on a later frame, or never (signed out, or another request running).
  virtual void LoadFromCloud(AfterLoad afterLoadAction) = 0;

 protected:
  ~CloudTextCopy() = default;
};

}  // namespace nk
