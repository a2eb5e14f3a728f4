/*
 * Turns script words into pointer and key events and steps the engine a frame so the game can
 * react. World commands convert their coordinates through the scene's main camera, while control
 * commands look a control up by name and aim at its centre. Both inject under the same pointer id,
 * so a press made by one kind can be moved or let go by the other. A handler answers a bad
 * argument or a failed lookup with an error text before injecting anything, and with an empty
 * string otherwise.
 */
#include "app/SimInputCommands.h"

#include <string>

#include "app/SimRunner.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/UiControl.h"

namespace nk {

namespace {

// The mouse: the primary pointer and a single touch.
constexpr int kPointer = 0;

// Needs exactly the command word and two finite numbers, and maps them through the camera as it
// stands at the call. On false only `error` has been filled in; `screen` keeps its old value.
bool ScreenPointOf(const SimRunner::Command& c, Vec2& screen, std::string& error) {
  Vec2 world;
  if (c.words.size() != 3 || !SimRunner::ParseFloat(c.words[1], world.x) || !SimRunner::ParseFloat(c.words[2], world.y)) {
    error = "usage: " + c.words[0] + " X Y";
    return false;
  }
  Camera* camera = Camera::main(Engine::current().scene());
  if (camera == nullptr) {
    error = "this scene has no camera";
    return false;
  }
  screen = camera->WorldToScreen(world);
  return true;
}

void AddWorldPointerCommands(SimRunner& runner) {
  runner.AddCommand("tap", [&runner](const SimRunner::Command& c) {
    Vec2 s;
    std::string error;
    if (!ScreenPointOf(c, s, error)) return error;
    // Move, press and lift are all injected before the one frame, so that frame gets the whole tap
    // at once. To hold the pointer across frames a script uses press, frames and release.
    Input::PointerMove(kPointer, s);
    Input::PointerDown(kPointer, s);
    Input::PointerUp(kPointer, s);
    runner.RunFrames(1);
    return std::string();
  });
  // Wraps one injecting function into a full handler. `inject` is a plain function pointer, so
  // only static functions and lambdas without captures fit, and it is copied into the handler
  // because the handler outlives this call.
  const auto single = [&runner](void (*inject)(int, Vec2)) {
    return [&runner, inject](const SimRunner::Command& c) {
      Vec2 s;
      std::string error;
      if (!ScreenPointOf(c, s, error)) return error;
      inject(kPointer, s);
      runner.RunFrames(1);
      return std::string();
    };
  };
  // The move comes first so the pointer is already on the target when it goes down.
  runner.AddCommand("press", single([](int id, Vec2 s) {
    Input::PointerMove(id, s);
    Input::PointerDown(id, s);
  }));
  runner.AddCommand("move", single(&Input::PointerMove));
  runner.AddCommand("release", single(&Input::PointerUp));
}

void AddKeyCommands(SimRunner& runner) {
  runner.AddCommand("key", [&runner](const SimRunner::Command& c) {
    if (c.words.size() != 2 || c.words[1] != "escape") return std::string("usage: key escape");
    // The frame runs between down and up, so the key is held during it. No frame follows the up,
    // which waits for the next command that steps the engine.
    Input::KeyDown(keys::kEscape);
    runner.RunFrames(1);
    Input::KeyUp(keys::kEscape);
    return std::string();
  });
}

// Null means `error` is set. The name is a single word, because lines are split at whitespace: a
// control whose name holds a space cannot be reached.
UiControl* ControlNamed(const SimRunner::Command& c, std::string& error) {
  if (c.words.size() != 2) {
    error = "usage: " + c.words[0] + " NAME";
    return nullptr;
  }
  UiControl* control = UiControl::Find(Engine::current().scene(), c.words[1]);
  if (control == nullptr) error = "no control named " + c.words[1];
  return control;
}

void AddControlCommands(SimRunner& runner) {
  runner.AddCommand("click", [&runner](const SimRunner::Command& c) {
    std::string error;
    UiControl* control = ControlNamed(c, error);
    if (control == nullptr) return error;
    // The empty answer keeps the runner from printing a second error line, and no frame runs, so a
    // refused click takes no game time.
    if (!control->clickable()) {
      // As on screen: a hidden or unusable control ignores the click; the run goes on.
      runner.Print({{"error", "control not clickable"}, {"name", c.words[1]}});
      return std::string();
    }
    const Vec2 centre = control->ScreenCentre();
    Input::PointerMove(kPointer, centre);
    Input::PointerDown(kPointer, centre);
    Input::PointerUp(kPointer, centre);
    runner.RunFrames(1);
    return std::string();
  });
  // Unlike click, this injects whatever state the control is in. The release sends no move first;
  // it lifts the pointer at the centre of the control named now, which need not be the one that
  // was pressed.
  const auto press = [&runner](bool down) {
    return [&runner, down](const SimRunner::Command& c) {
      std::string error;
      UiControl* control = ControlNamed(c, error);
      if (control == nullptr) return error;
      const Vec2 centre = control->ScreenCentre();
      if (down) {
        Input::PointerMove(kPointer, centre);
        Input::PointerDown(kPointer, centre);
      } else {
        Input::PointerUp(kPointer, centre);
      }
      runner.RunFrames(1);
      return std::string();
    };
  };
  runner.AddCommand("uipress", press(true));
  runner.AddCommand("uirelease", press(false));
  runner.AddCommand("ui", [&runner](const SimRunner::Command&) {
    nlohmann::json list = nlohmann::json::array();
    // No frame is run, so the listing shows what the last command left behind.
    for (const ControlState& s : UiControl::Report(Engine::current().scene())) {
      list.push_back({{"name", s.name},
                      {"visible", s.visible},
                      {"interactable", s.interactable},
                      {"text", s.text},
                      {"rect", s.rect},
                      {"fits", s.fits}});
    }
    runner.Print({{"ui", list}});
    return std::string();
  });
}

}  // namespace

void AddInputCommands(SimRunner& runner) {
  AddWorldPointerCommands(runner);
  AddControlCommands(runner);
  AddKeyCommands(runner);
}

}  // namespace nk
