#pragma once
// A 5x7 pixel font of our own for the labels of the art sheet: letters in both cases, digits and
// the punctuation sprite ids use. Unknown characters draw as a small box.
#include <string_view>

#include "art/Image.h"

namespace nk::art {

class BitmapFont {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
  static constexpr int kAdvance = 6;

  // Draws `text` with its top-left corner at (x, y), clipped to the image; each font pixel
  // becomes a scale x scale block.
  static void Draw(Image& image, int x, int y, std::string_view text, const std::uint8_t rgba[4], int scale = 1);
  static int Width(std::string_view text, int scale = 1);

 private:
  // Rows of the glyph, top first, bit 4 the leftmost pixel.
  static const std::uint8_t* Glyph(char c);
};

}  // namespace nk::art
