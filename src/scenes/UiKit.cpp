/*
 * Assembles interface elements by creating a scene object, giving it a RectTransform and adding
 * the components that draw it or react to taps. Elements with a given place go through Placed,
 * while covers and fills stretch over their parent. The button builders start from a Panel or a
 * Sprite and let MakeButton add the click behaviour, and the text builders share AddText. The
 * functions return references to what they created, so callers can go on adjusting it.
 */
#include "scenes/UiKit.h"

#include "core/SoundManager.h"
#include "frontend/LocalizedText.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/UiControl.h"

namespace nk::ui {

namespace {

GameObject& Placed(Scene& scene, GameObject& parent, const std::string& name, const UiPlace& place) {
  GameObject& object = scene.CreateObject(name, &parent);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.Place(place.anchor, place.position, place.size);
  // The pivot is overridden only when the place names one, as Centred does; otherwise the one left
  // by Place stands. This must follow Place for the override to be the last word.
  if (place.pivot) rect.pivot = *place.pivot;
  return object;
}

Text& AddText(GameObject& object, const UiLabelStyle& style) {
  Text& text = object.AddComponent<Text>();
  text.fontSize = style.fontSize;
  text.color = style.color;
  text.bold = style.bold;
  text.outline = style.outline;
  // The style stores the alignment as a plain int, so it must hold a valid TextAlign value; the
  // cast does not check it.
  text.alignment = static_cast<TextAlign>(style.alignment);
  text.wrap = style.wrap;
  return text;
}

// Turns an object that already has its picture into a button. The object needs a hit-testable
// Image to receive taps, which both callers provide.
Button& MakeButton(GameObject& object, const std::string& controlName, std::function<void()> onClick,
                   const std::string& cue) {
  Button& button = object.AddComponent<Button>();
  // The cue is captured as a string copy, so the caller's argument need not live until the click.
  // The sound is looked up at each click, so a button can be built before the SoundManager exists;
  // without a manager or a matching source the click is silent.
  button.AddListener([cue] {
    const SoundManager* sounds = SoundManager::instance;
    if (AudioSource* source = sounds != nullptr ? sounds->Find(cue) : nullptr) source->Play();
  });
  // An empty function is not added, so a button built without an action still sounds its cue.
  if (onClick) button.AddListener(std::move(onClick));
  object.AddComponent<UiControl>(controlName);
  return button;
}

}  // namespace

// Created without a parent, unlike the other builders here, so it becomes the root that the rest
// hang from.
GameObject& ScreenCanvas(Scene& scene, const std::string& name, int sortingOrder) {
  GameObject& object = scene.CreateObject(name);
  object.AddComponent<RectTransform>();
  object.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return object;
}

GameObject& Group(Scene& scene, GameObject& parent, const std::string& name, const UiPlace& place) {
  return Placed(scene, parent, name, place);
}

GameObject& Panel(Scene& scene, GameObject& parent, const std::string& name, const UiPlace& place, Color color,
                  float cornerRadius, bool hitTestable) {
  GameObject& object = Placed(scene, parent, name, place);
  Image& image = object.AddComponent<Image>(color);
  image.cornerRadius = cornerRadius;
  image.raycastTarget = hitTestable;
  return object;
}

GameObject& Cover(Scene& scene, GameObject& parent, const std::string& name, Color color, bool hitTestable) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.AddComponent<RectTransform>().Stretch();
  object.AddComponent<Image>(color).raycastTarget = hitTestable;
  return object;
}

Image& Sprite(Scene& scene, GameObject& parent, const std::string& name, const std::string& sprite,
              const UiPlace& place, bool hitTestable) {
  GameObject& object = Placed(scene, parent, name, place);
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite;
  image.raycastTarget = hitTestable;
  return image;
}

// With an empty control name the object is called "Label" and gets no UiControl. The text itself
// is left for the caller to fill in through the returned reference.
Text& Label(Scene& scene, GameObject& parent, const std::string& controlName, const UiPlace& place,
            const UiLabelStyle& style) {
  GameObject& object = Placed(scene, parent, controlName.empty() ? "Label" : controlName, place);
  Text& text = AddText(object, style);
  if (!controlName.empty()) object.AddComponent<UiControl>(controlName);
  return text;
}

Text& Caption(Scene& scene, GameObject& parent, const std::string& english, const UiPlace& place,
              const UiLabelStyle& style) {
  GameObject& object = Placed(scene, parent, "Caption", place);
  Text& text = AddText(object, style);
  // The English text goes to LocalizedText and not to the Text, so callers should not write the
  // returned text themselves.
  object.AddComponent<LocalizedText>(english);
  return text;
}

// Builds on Label to get the UiControl that Caption does not add, then attaches the translation to
// the same object.
Text& NamedCaption(Scene& scene, GameObject& parent, const std::string& controlName, const std::string& english,
                   const UiPlace& place, const UiLabelStyle& style) {
  Text& text = Label(scene, parent, controlName, place, style);
  text.gameObject().AddComponent<LocalizedText>(english);
  return text;
}

GameObject& Fill(Scene& scene, GameObject& parent, const std::string& name) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.AddComponent<RectTransform>().Stretch();
  return object;
}

// Corner radius, font size and caption margin all follow the button's height. A 200 by 54 button
// gets a radius of 16.2, a font size of 22.68 and a caption 200 - 16.2 = 183.8 wide.
Button& TextButton(Scene& scene, GameObject& parent, const std::string& controlName, const std::string& english,
                   const UiPlace& place, Color face, std::function<void()> onClick, const char* cue) {
  GameObject& object = Panel(scene, parent, controlName, place, face, place.size.y * 0.3f);
  Button& button = MakeButton(object, controlName, std::move(onClick), cue);
  UiLabelStyle style;
  style.fontSize = place.size.y * 0.42f;
  style.bold = true;
  // A little margin keeps the caption off the face's rounded ends.
  Caption(scene, object, english, {{0.5f, 0.5f}, {}, {place.size.x - place.size.y * 0.3f, place.size.y}}, style);
  return button;
}

Button& IconButton(Scene& scene, GameObject& parent, const std::string& controlName, const std::string& sprite,
                   const UiPlace& place, std::function<void()> onClick, const char* cue) {
  // Sprites ignore taps by default, so hit testing is switched on explicitly; without it the
  // button could not be pressed.
  Image& image = Sprite(scene, parent, controlName, sprite, place, true);
  return MakeButton(image.gameObject(), controlName, std::move(onClick), cue);
}

}  // namespace nk::ui
