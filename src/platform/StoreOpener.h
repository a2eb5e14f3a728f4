#pragma once
// Opens the game's key-value store in the data folder, so that no state of the disk keeps the
// game from starting and none loses a player's progress silently:
// - a database that is not one, is damaged, or holds a prefs table of another layout is moved
//   aside as prefs.sqlite3.corrupt-YYYYMMDDTHHMMSSZ (UTC) and the game starts with an empty store;
// - a folder that cannot be created or written, a full disk, or a file locked by someone else
//   gives an in-memory store holding whatever could still be read.
// Either way the log (and with it the console) says what happened.
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"

namespace nk {

class StoreOpener {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  static std::unique_ptr<KeyValueStore> Open(const std::string& dataDir);
};

}  // namespace nk
