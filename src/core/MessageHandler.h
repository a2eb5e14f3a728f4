#pragma once
// The message toast: one line that fades in over a dark band, stays a while and fades out.
// Every refusal and announcement of the game goes through ShowMessage.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class Text;
class Image;

// One message as it was asked for (the automation reports them).
struct ShownMessage {
  std::string text;
  float duration = 0.0f;
  Color color;
};

class MessageHandler : public Behaviour<MessageHandler> {
 public:
  static inline MessageHandler* _instance = nullptr;
  // Fade speed: a fade takes a third of a second.
  static constexpr float kFadeRate = 3.0f;

  Ref<Text> messageText;
  Ref<Image> backgroundImage;
  // The English text of the message on screen; "" when none.
  std::string prevText;

  void OnCreate() override;
  void OnDestroy() override;

  // `text` is the English message (it is shown translated), `duration` the seconds it stays
  // fully visible, `c` its colour. Returns at once; the display runs over the next frames.
  void ShowMessage(const std::string& text, float duration, Color c);

  // The same through the stage's toast, if there is one; Refuse shows it in red, the colour of
  // every refusal.
  static void Show(const std::string& text, float duration, Color c);
  static void Refuse(const std::string& text, float duration);
  // Messages shown since the last call, oldest first.
  std::vector<ShownMessage> TakeShown();

 private:
  Routine Display(Color c, float duration);
  void Paint(Color c, float t);

  std::vector<ShownMessage> shown_;
};

}  // namespace nk
