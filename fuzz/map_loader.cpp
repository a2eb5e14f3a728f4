// A stage map from any bytes: loaded or refused with a message, never a crash.
#include "FuzzInput.h"
#include "scenes/StageMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nk::StageMap::LoadResult loaded = nk::StageMap::Load(nk::fuzz::WriteInput(data, size, "stage.tmj"));
  if (loaded.map && loaded.map->Width() * loaded.map->Height() > 0) loaded.map->CellsWith(nk::TileSpecific::GEM);
  return 0;
}
