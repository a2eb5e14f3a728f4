/*
 * Keeps each value under its key as a variant, so a setter replaces whatever type the key held
 * before. The typed getters share one lookup, and the two hooks for writing out have nothing to
 * do.
 */
#pragma once
// A key-value store kept in memory only: for tests, and the fallback when the data folder cannot
// be written.
#include <map>

#include "platform/KeyValueStore.h"

namespace nk {

class MemoryStore : public KeyValueStore {
 public:
  void SetInt(const std::string& key, int32_t value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  int32_t GetInt(const std::string& key, int32_t fallback) const override { return Read(key, fallback); }
  float GetFloat(const std::string& key, float fallback) const override { return Read(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return Read(key, fallback);
  }
  bool HasKey(const std::string& key) const override { return values_.contains(key); }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  std::vector<StoredEntry> All() const override;
  void EndFrame() override {}
  void Flush() override {}

 private:
  // Types are never converted: after SetInt("a", 3), GetFloat("a", 1.0f) finds the key, but
  // get_if<float> yields null on the stored int, so the answer is 1.0f, although HasKey("a") is
  // true.
  template <class T>
  T Read(const std::string& key, const T& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v != nullptr ? *v : fallback;
  }
  std::map<std::string, StoredValue> values_;
};

}  // namespace nk
