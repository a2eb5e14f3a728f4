#pragma once
// Pixels as the renderer takes them: rows top to bottom, four bytes a pixel in the order R, G, B,
// A, with straight (not premultiplied) alpha.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nk {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  const std::uint8_t* Pixel(int x, int y) const { return &bytes[Index(x, y)]; }
  std::uint8_t* Pixel(int x, int y) { return &bytes[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

}  // namespace nk
