/*
 * Forwards each static call to the key-value store of whichever engine is current at that moment.
 * Nothing is cached here, so an engine has to be running before any of these calls is made.
 */
#pragma once
// The game's door to the running engine's key-value store.
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"

namespace nk {

class Prefs {
 public:
  static void SetInt(const std::string& key, int32_t v) { Store().SetInt(key, v); }
  static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
  static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
  static int32_t GetInt(const std::string& key, int32_t fallback = 0) { return Store().GetInt(key, fallback); }
  static float GetFloat(const std::string& key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
  static std::string GetString(const std::string& key, const std::string& fallback = "") {
    return Store().GetString(key, fallback);
  }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  // The setters above don't call this themselves; it is a separate step that flushes the store.
  static void Save() { Store().Flush(); }

 private:
  // Looked up on every call, because a kept reference would still point at the old store after
  // another engine is made.
  static KeyValueStore& Store() { return Engine::current().store(); }
};

}  // namespace nk
