#pragma once
// The keyboard's lock state as the system reports it.

namespace vrt {
namespace keyboard {

// The Caps Lock toggle. The stand-in follows the key events the application receives from
// the first call on: the lock bit of the native modifiers where the window system sends it,
// else each Caps Lock press toggles the state, which starts off.
bool isCapsLockOn();
// Sets the state the next calls report, as the system would after a toggle elsewhere.
void setCapsLockOn(bool on);

} // namespace keyboard
} // namespace vrt
