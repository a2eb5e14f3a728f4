#pragma once
// Writes the profile snapshot (the hero's place, the run's collected amounts and the upgrade
// levels) to "test-save.varnoke" in the data folder, for the pause menu's control. Nothing in the
// game reads the file back. The online copy is not offered by this version and is refused.
#include <string>

#include "persistence/CustomSave.h"
#include "platform/Component.h"

namespace nk {

class CorvelSaveManager : public Behaviour<CorvelSaveManager> {
 public:
  static inline CorvelSaveManager* _instance = nullptr;
  static inline const std::string kFileName = "/test-save.varnoke";
  static inline const std::string kOnlineRefusal = "SAVE ONLINE NOT WORKING IN THIS VER. -_-";

  static CorvelSaveManager* Instance() { return _instance; }

  void OnCreate() override;
  void OnDestroy() override;

  // Builds the snapshot from the running stage and writes it; answers whether it was written.
  bool Save(bool saveOnline);
  bool SaveLocal(const CustomSave& save);
  bool SaveOnline(const CustomSave& save);
  // The data folder's snapshot file.
  static std::string Path();
  // The snapshot of the running stage (zeros for what the stage lacks).
  static CustomSave Snapshot();
};

}  // namespace nk
