#pragma once
// The data of the stage about to start, read once. Before it starts a stage the menu asks whether
// the stage's files load; the answer's data is kept here and the stage scene built next takes it,
// so a stage start reads each file once. A stage built without that question (a test, the sim's
// scene load) reads its files when it is built.
#include <optional>
#include <string>

#include "scenes/StageData.h"

namespace nk {

class StagePreload {
 public:
  // Reads the files of stage `stage` under `assetsDir` and keeps them for its scene; answers the
  // first error (naming the file and the field), or "" when the stage can be built.
  std::string Check(int stage, const std::string& assetsDir);
  // The data kept for that stage and folder, given up; else a fresh read.
  StageData::LoadResult Take(int stage, const std::string& assetsDir);

 private:
  int stage_ = 0;
  std::string assetsDir_;
  std::optional<StageData> data_;
};

}  // namespace nk
