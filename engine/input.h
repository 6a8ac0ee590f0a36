#pragma once
// Pointer input as a queue of events. The SDL backend, the script driver and tests all
// push the same events; the engine routes them once a frame. Mouse and touch are one
// pointer (the first finger). Positions are canvas (screen) coordinates.
#include <cstdint>

namespace engine {

// wheel: a mouse wheel turned by y notches (positive: away from the user, towards the top).
enum class InputKind : std::uint8_t { press, move, release, back, wheel };

struct InputEvent {
  InputKind kind = InputKind::move;
  float x = 0, y = 0;
  bool mouse = false;  // from a real mouse (it hovers); touch and scripts are false
};

// The pointer as the game sees it in the current frame.
struct Pointer {
  float x = 0, y = 0;            // screen (canvas) coordinates
  float room_x = 0, room_y = 0;  // screen + camera
  bool held = false;             // primary button / first finger is down
  bool pressed = false;          // went down in this frame
  bool released = false;         // went up in this frame
  float press_x = 0, press_y = 0;  // where the current (or last) press began, screen coordinates
  float wheel = 0;                 // wheel notches turned in this frame, positive towards the top
  bool mouse = false;              // the last event came from a mouse: the pointer hovers over what it is on
};

// How far a press may travel and still count as a tap, in canvas units.
inline constexpr float tap_distance = 40;

}  // namespace engine
