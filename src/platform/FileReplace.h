#pragma once
// Writes a whole file so that a reader, or a crash mid-write, sees either the old content or the
// new one, never a part: the bytes go to a file beside it, which is then renamed over it.
#include <cstdint>
#include <string>
#include <vector>

namespace nk {

// False (and the old file untouched) when the folder cannot be written.
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& content);

}  // namespace nk
