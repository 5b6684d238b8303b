/*
 * Translates SDL's events into calls on the engine's input, with positions turned into the
 * screen's pixels by the display. The mouse is passed on as one more finger, so a click and a tap
 * take the same path. Text focus goes the other way: the input's wish for text starts or stops
 * SDL's text input.
 */
#include "engine/window/input_events.h"

#include <limits>

namespace engine {
namespace {

// The lowest value there is, to keep the mouse apart from the ids of real fingers.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

Vec2 MouseAt(const Display& display, int x, int y) {
  return display.ToScreen({static_cast<float>(x), static_cast<float>(y)});
}

void ForwardButton(const SDL_MouseButtonEvent& event, const Display& display, Input& input) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = MouseAt(display, event.x, event.y);
  if (event.state == SDL_PRESSED) return input.TouchDown(kMouseFinger, position);
  input.TouchUp(kMouseFinger, position);
}

void ForwardWheel(const SDL_MouseWheelEvent& event, const Display& display, Input& input) {
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  // A sideways turn counts too, with its sign reversed: y 0 and x 1 give -1.
  input.TurnWheel(MouseAt(display, x, y), event.preciseY - event.preciseX);
}

void ForwardFinger(const SDL_TouchFingerEvent& event, const Display& display, Input& input) {
  // A touchpad's fingers are not on the screen; it moves the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives fingers as fractions of the window: 0.5 across a window 800 wide is 400 in the
  // mouse's units.
  const Vec2 position = display.ToScreen(Vec2{event.x, event.y} * display.Size());
  if (event.type == SDL_FINGERDOWN) return input.TouchDown(event.fingerId, position);
  if (event.type == SDL_FINGERUP) return input.TouchUp(event.fingerId, position);
  input.TouchMove(event.fingerId, position);
}

void ForwardKey(const SDL_KeyboardEvent& event, Input& input) {
  const SDL_Keycode key = event.keysym.sym;
  // Comes before the check for repeats, so that holding backspace goes on deleting.
  if (key == SDLK_BACKSPACE) input.PressKey(Key::kBackspace);
  if (event.repeat != 0) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.PressKey(Key::kBack);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.PressKey(Key::kEnter);
}

}  // namespace

void ForwardInput(const SDL_Event& event, const Display& display, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ForwardButton(event.button, display, input);
    case SDL_MOUSEMOTION:
      return input.TouchMove(kMouseFinger, MouseAt(display, event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return ForwardWheel(event.wheel, display, input);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return ForwardFinger(event.tfinger, display, input);
    case SDL_KEYDOWN:
      return ForwardKey(event.key, input);
    case SDL_TEXTINPUT:
      return input.TypeText(event.text.text);
    case SDL_WINDOWEVENT:
      // The release may go to another window, which would leave a touch held down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelTouches();
      return;
    default:
      return;
  }
}

void FollowTextFocus(const Input& input) {
  // Nothing is started or stopped twice, so this may be called every frame.
  if (input.WantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (input.WantsText()) return SDL_StartTextInput();
  SDL_StopTextInput();
}

}  // namespace engine
