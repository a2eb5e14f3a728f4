#pragma once
// The data folder in a browser: the page's files live in memory, so the folder is mounted over
// the page's IndexedDB, loaded from it before the store opens and copied back to it whenever the
// store is flushed, which is what lets saves, tokens and settings survive a reload.
#include <string>

namespace nk::web {

class BrowserStorage {
 public:
  // Mounts `folder` and starts loading what was stored in it; Ready() turns true once that is in.
  static void Mount(const std::string& folder);
  static bool Ready();
  // Starts copying the folder to IndexedDB. The copy runs in the background; a call while one
  // runs makes another one follow it, so the latest files are always the last written.
  static void Persist();
};

}  // namespace nk::web
