#pragma once

#include <SDL_keyboard.h>

#include <cstdint>
#include <variant>

#include "console/platform.hpp"
#include "platform/window_keys.hpp"

namespace twig {

// A key press is a key for the program, a command to the window, or nothing at all.
using KeyPressMeaning = std::variant<std::monostate, Key, WindowCommand>;

// The meaning of a key going down, from its position on the keyboard, so that the editing keys
// and Ctrl combinations are where a PC keyboard has them whatever the layout. Characters are not
// among them: they come from text input. A held key repeats only what typing may repeat.
KeyPressMeaning InterpretKeyPress(SDL_Scancode scancode, Uint16 modifiers, bool repeated);

// Whether the characters of a key press with these modifiers are typed. Ctrl combinations and
// the left Alt key type nothing; Ctrl with Alt, and the right Alt key, are how some layouts reach
// their third character of a key.
bool TypesText(Uint16 modifiers);

// Whether the key is a modifier (Shift, Ctrl, Alt, the system key, AltGr), which alone is no press
// of a key: on its way to a combination it closes nothing.
bool IsModifier(SDL_Scancode scancode);

}  // namespace twig
