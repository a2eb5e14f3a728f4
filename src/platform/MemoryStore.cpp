/*
 * Copies the entries out in ascending key order, as std::map iterates them.
 */
#include "platform/MemoryStore.h"

namespace nk {

std::vector<StoredEntry> MemoryStore::All() const {
  std::vector<StoredEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  return out;
}

}  // namespace nk
