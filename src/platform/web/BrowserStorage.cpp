#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, MountFolder, (const char* path), {
  const folder = UTF8ToString(path);
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  Module.nkStorage = {ready: false, copying: false, again: false};
  FS.syncfs(true, (error) => {
    if (error) console.warn('the stored game data could not be read', error);
    Module.nkStorage.ready = true;
  });
});

EM_JS(int, FolderLoaded, (), { return Module.nkStorage.ready ? 1 : 0; });

// `copying` stays true until the last copy asked for is in IndexedDB; the page's tests wait on it.
EM_JS(void, CopyFolderOut, (), {
  const storage = Module.nkStorage;
  if (storage.copying) {
    storage.again = true;
    return;
  }
  storage.copying = true;
  const copy = () => FS.syncfs(false, (error) => {
    if (error) console.warn('the game data could not be stored', error);
    storage.copying = storage.again;
    storage.again = false;
    if (storage.copying) copy();
  });
  copy();
});
// clang-format on

}  // namespace

namespace nk::web {

void BrowserStorage::Mount(const std::string& folder) { MountFolder(folder.c_str()); }

bool BrowserStorage::Ready() { return FolderLoaded() != 0; }

void BrowserStorage::Persist() { CopyFolderOut(); }

}  // namespace nk::web
