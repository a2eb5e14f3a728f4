#pragma once
// The persistent key-value store of integers, floats and strings. Reading a key stored with
// another type answers the caller's default; setting replaces the type. Writes of one frame are
// committed together at the end of that frame (EndFrame); Flush commits and syncs at once.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nk {

using StoredValue = std::variant<int32_t, float, std::string>;

struct StoredEntry {
  std::string key;
  StoredValue value;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Every key with its typed value, sorted by key.
  virtual std::vector<StoredEntry> All() const = 0;

  // Commits the writes made since the last commit, as one transaction.
  virtual void EndFrame() = 0;
  // Commits and syncs to disk now.
  virtual void Flush() = 0;
};

}  // namespace nk
