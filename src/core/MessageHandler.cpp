/*
 * Fades a line of text and the dark band behind it in, holds them, then fades them out.
 * ShowMessage records the request, sets the text and starts Display as a routine, which drives
 * both colours through Paint frame by frame. prevText is set when a message starts and cleared
 * when its display ends.
 */
#include "core/MessageHandler.h"

#include "core/MessageColors.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace nk {

namespace {
// The band stays a little see-through at full strength.
constexpr float kBandOpacityDivisor = 1.2f;
}  // namespace

void MessageHandler::OnCreate() { _instance = this; }

void MessageHandler::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void MessageHandler::ShowMessage(const std::string& text, float duration, Color c) {
  // Compares the untranslated text, so a request repeated while its message is up adds neither a
  // second routine nor an entry to shown_.
  if (text == prevText) return;
  prevText = text;
  shown_.push_back({text, duration, c});
  if (Text* widget = messageText.Get()) widget->text = Localization::Translate(text);
  StartRoutine(Display(c, duration));
}

void MessageHandler::Show(const std::string& text, float duration, Color c) {
  if (_instance != nullptr) _instance->ShowMessage(text, duration, c);
}

void MessageHandler::Refuse(const std::string& text, float duration) { Show(text, duration, message_colors::kRed); }

std::vector<ShownMessage> MessageHandler::TakeShown() { return std::exchange(shown_, {}); }

void MessageHandler::Paint(Color c, float t) {
  if (Text* widget = messageText.Get()) widget->color = {c.r, c.g, c.b, t};
  if (Image* band = backgroundImage.Get()) band->color = {0.0f, 0.0f, 0.0f, t / kBandOpacityDivisor};
}

Routine MessageHandler::Display(Color c, float duration) {
  float t = 0.0f;
  while (t < 1.0f) {
    t += Time::deltaTime() * kFadeRate;
    Paint(c, t);
    co_await NextFrame{};
  }
  co_await WaitSeconds{duration};
  while (t > 0.0f) {
    t -= Time::deltaTime() * kFadeRate;
    Paint(c, t);
    co_await NextFrame{};
  }
  // The last step can carry t below zero, so both opacities are set to exactly zero here.
  if (Text* widget = messageText.Get()) widget->color = {1.0f, 1.0f, 1.0f, 0.0f};
  if (Image* band = backgroundImage.Get()) band->color = Color::Clear();
  prevText.clear();
}

}  // namespace nk
