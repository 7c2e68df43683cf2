/*
 * Turns an SDL key press, given by its position on the keyboard, into a key for the program, a
 * command to the window, or nothing. InterpretKeyPress tries the single-press keys first, then
 * rereads the keypad as editing keys when Num Lock is off, and last looks in the Ctrl table or the
 * plain table as the modifiers say. A result of std::monostate means the press is used up without
 * effect, while std::nullopt from the single-press step leaves the decision to the later steps.
 */
#include "platform/sdl/sdl_key_mapping.hpp"

#include <optional>
#include <string_view>

namespace twig {

namespace {

// The name the window's key table gives the key at this place, if it is one the table may name.
std::string_view TableKeyName(SDL_Scancode scancode) {
  if (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) {
    return "Enter";
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return SDL_GetScancodeName(scancode);  // "F1" to "F12"
  }
  return {};
}

// The keys that act the moment they are pressed, once per press.
std::optional<KeyPressMeaning> SinglePressMeaning(SDL_Scancode scancode, bool ctrl, bool alt) {
  // Window commands come first, so a key that this lookup claims does not reach the program, even
  // one that PlainKey has a meaning for, such as F2.
  if (const std::optional<WindowCommand> command = WindowCommandOf(TableKeyName(scancode), alt)) {
    return *command;
  }
  switch (scancode) {
    case SDL_SCANCODE_PAUSE:
      // The Pause key of a PC keyboard sends Ctrl+Num Lock; with Ctrl it is Break.
      return Key{ctrl ? KeyCode::CtrlBreak : KeyCode::CtrlNumLock};
    case SDL_SCANCODE_SCROLLLOCK:
      return ctrl ? KeyPressMeaning{Key{KeyCode::CtrlBreak}} : std::monostate{};
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return ctrl ? KeyPressMeaning{Key{KeyCode::CtrlNumLock}} : std::monostate{};
    case SDL_SCANCODE_PRINTSCREEN:
      return ctrl ? KeyPressMeaning{Key{KeyCode::CtrlPrintScreen}} : std::monostate{};
    default:
      return std::nullopt;
  }
}

// With Num Lock off the keypad is a second set of editing keys.
SDL_Scancode KeypadAsEditingKey(SDL_Scancode scancode, bool num_lock) {
  // With Num Lock on the keypad digits keep their own codes, which neither table lists, so they
  // count here as nothing and arrive as text.
  if (num_lock) {
    return scancode;
  }
  switch (scancode) {
    case SDL_SCANCODE_KP_0:
      return SDL_SCANCODE_INSERT;
    case SDL_SCANCODE_KP_PERIOD:
      return SDL_SCANCODE_DELETE;
    case SDL_SCANCODE_KP_1:
      return SDL_SCANCODE_END;
    case SDL_SCANCODE_KP_2:
      return SDL_SCANCODE_DOWN;
    case SDL_SCANCODE_KP_4:
      return SDL_SCANCODE_LEFT;
    case SDL_SCANCODE_KP_6:
      return SDL_SCANCODE_RIGHT;
    case SDL_SCANCODE_KP_7:
      return SDL_SCANCODE_HOME;
    case SDL_SCANCODE_KP_8:
      return SDL_SCANCODE_UP;
    default:
      return scancode;
  }
}

KeyPressMeaning CtrlCombination(SDL_Scancode scancode) {
  // The letter scancodes are consecutive: SDL_SCANCODE_C lies 2 past A and gives 'A' + 2, which is
  // 'C'.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return Key{KeyCode::CtrlLetter, static_cast<std::uint8_t>('A' + (scancode - SDL_SCANCODE_A))};
  }
  switch (scancode) {
    case SDL_SCANCODE_LEFT:
      return Key{KeyCode::CtrlLeft};
    case SDL_SCANCODE_RIGHT:
      return Key{KeyCode::CtrlRight};
    case SDL_SCANCODE_END:
      return Key{KeyCode::CtrlEnd};
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key{KeyCode::CtrlLetter, 'J'};  // a PC keyboard's Ctrl+Enter is a line feed
    default:
      return std::monostate{};
  }
}

KeyPressMeaning PlainKey(SDL_Scancode scancode) {
  // F5 lies 3 past F2 and gives 2 + 3 = 5. F1, F11 and F12 fall through to nothing.
  if (scancode >= SDL_SCANCODE_F2 && scancode <= SDL_SCANCODE_F10) {
    return Key{KeyCode::Function, static_cast<std::uint8_t>(2 + (scancode - SDL_SCANCODE_F2))};
  }
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key{KeyCode::Enter};
    case SDL_SCANCODE_BACKSPACE:
      return Key{KeyCode::Backspace};
    case SDL_SCANCODE_DELETE:
      return Key{KeyCode::Delete};
    case SDL_SCANCODE_INSERT:
      return Key{KeyCode::Insert};
    case SDL_SCANCODE_HOME:
      return Key{KeyCode::Home};
    case SDL_SCANCODE_END:
      return Key{KeyCode::End};
    case SDL_SCANCODE_LEFT:
      return Key{KeyCode::Left};
    case SDL_SCANCODE_RIGHT:
      return Key{KeyCode::Right};
    case SDL_SCANCODE_UP:
      return Key{KeyCode::Up};
    case SDL_SCANCODE_DOWN:
      return Key{KeyCode::Down};
    case SDL_SCANCODE_ESCAPE:
      return Key{KeyCode::Escape};
    case SDL_SCANCODE_TAB:
      return Key{KeyCode::Tab};
    default:
      return std::monostate{};
  }
}

}  // namespace

KeyPressMeaning InterpretKeyPress(SDL_Scancode scancode, Uint16 modifiers, bool repeated) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_ALT) != 0;
  if (const auto meaning = SinglePressMeaning(scancode, ctrl, alt)) {
    // The repeats of a held key are swallowed here, or holding a toggle such as full screen would
    // flip it back and forth.
    return repeated ? std::monostate{} : *meaning;
  }
  const SDL_Scancode key = KeypadAsEditingKey(scancode, (modifiers & KMOD_NUM) != 0);
  if (ctrl && !alt) {
    return CtrlCombination(key);
  }
  if (alt) {
    return std::monostate{};  // Alt combinations have no effect
  }
  return PlainKey(key);
}

// Ctrl counts against typing only without Alt, so Ctrl with the right Alt key still types. The
// left Alt key stops typing whatever else is held.
bool TypesText(Uint16 modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_ALT) != 0;
  return !(ctrl && !alt) && (modifiers & KMOD_LALT) == 0;
}

bool IsModifier(SDL_Scancode scancode) {
  // SDL numbers the eight left and right modifiers in one run; the AltGr code lies outside it and
  // is tested apart.
  return (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) ||
         scancode == SDL_SCANCODE_MODE;
}

}  // namespace twig
