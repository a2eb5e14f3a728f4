#pragma once
// What the four stage save stores share: they behave alike and differ only in the names of their
// keys (the stage suffix). SaveManagerBase<Self> is the component; Self supplies the static key
// names and `_instance`.
#include <string>

#include "core/RunSaver.h"
#include "platform/Component.h"

namespace nk {

// The key names of one stage's saved run.
struct StageSaveKeys {
  std::string building;
  std::string crystals;
  std::string woods;
  std::string essences;
  std::string days;
  std::string stats;
  std::string tokens;
  std::string suffix;  // "", "_2", "_3", "_4": appended to the fixed keys below
  std::string Fixed(const char* name) const { return name + suffix; }
};

// The whole run written under `keys`: buildings, currencies, statistics, day, upgrade levels, hero
// position, and the save marker last.
void SaveStageRun(const StageSaveKeys& keys);

template <class Self>
class SaveManagerBase : public Behaviour<Self>, public RunSaver {
 public:
  void OnCreate() override {
    Self::_instance = static_cast<Self*>(this);
    RunSaver::current = this;
  }
  void OnDestroy() override {
    if (Self::_instance == this) Self::_instance = nullptr;
    if (RunSaver::current == this) RunSaver::current = nullptr;
  }
  void Save() override { SaveStageRun(Self::Keys()); }
};

}  // namespace nk
