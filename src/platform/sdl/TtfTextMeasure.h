#pragma once
// The text measure of the game's own fonts, read from their glyph metrics once per character.
// Headless runs install it too, so the `ui` report fits texts exactly as the window draws them.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/TextMeasure.h"

typedef struct _TTF_Font TTF_Font;

namespace nk::sdl {

class TtfTextMeasure : public TextMeasure {
 public:
  // Looks for the fonts in each folder in turn; without them it keeps the estimate's widths.
  explicit TtfTextMeasure(const std::vector<std::string>& fontFolders);
  TtfTextMeasure(const TtfTextMeasure&) = delete;
  TtfTextMeasure& operator=(const TtfTextMeasure&) = delete;
  // Uninstalls itself if it is the current measure.
  ~TtfTextMeasure() override;

  bool ok() const { return fonts_[0] != nullptr; }
  float Advance(char32_t codepoint, bool bold) override;
  float LineSkip() const override;

 private:
  bool ttfStarted_ = false;
  TTF_Font* fonts_[2] = {nullptr, nullptr};  // regular, bold
  std::unordered_map<char32_t, float> advances_[2];
};

}  // namespace nk::sdl
