/*
 * Checks what a key press becomes: a key for the program, a command for the window, or nothing.
 * InterpretKeyPress takes an SDL scancode, the modifier bits and a repeat flag, and is tried on a
 * table of fresh presses, on the window's own key table and on held keys. TypesText is checked
 * apart, for the modifiers under which characters may come as text. The tests pass plain values
 * and share no changing state, so their order does not matter.
 */
#if TWIGLINGS_HAS_WINDOW

#include <gtest/gtest.h>

#include "platform/sdl/sdl_key_mapping.hpp"

namespace twig {
namespace {

struct PressCase {
  SDL_Scancode scancode;
  Uint16 modifiers;
  KeyPressMeaning meaning;
};

// get_if gives null unless the variant holds that alternative, so the checks fall through to
// "nothing". Codes and values print as numbers: the value of Ctrl+A appears as 65, not as the
// letter.
std::string Describe(const KeyPressMeaning& meaning) {
  if (const auto* key = std::get_if<Key>(&meaning)) {
    return "key " + std::to_string(static_cast<int>(key->code)) + "/" + std::to_string(key->value);
  }
  if (const auto* command = std::get_if<WindowCommand>(&meaning)) {
    return "command " + std::to_string(static_cast<int>(*command));
  }
  return "nothing";
}

constexpr KeyPressMeaning kNothing = std::monostate{};

// The value is part of the comparison: it holds the letter for CtrlLetter and the number for
// Function, and must be 0 for the other keys.
KeyPressMeaning K(KeyCode code, std::uint8_t value = 0) { return Key{code, value}; }

TEST(SdlKeyMappingTest, KeysByTheirPlaceOnAPcKeyboard) {
  const Uint16 num = KMOD_NUM;
  // Modifiers decide between rows with the same scancode: Return is Enter alone, CtrlLetter 'J'
  // with Ctrl and the full screen command with Alt. Ctrl and Alt together on Left give nothing, so
  // Alt is not simply ignored. Pause gives CtrlNumLock alone but CtrlBreak with Ctrl.
  const PressCase cases[] = {
      // The editing keys, on their own and on the keypad with Num Lock off.
      {SDL_SCANCODE_RETURN, 0, K(KeyCode::Enter)},
      {SDL_SCANCODE_KP_ENTER, num, K(KeyCode::Enter)},
      {SDL_SCANCODE_BACKSPACE, KMOD_LSHIFT, K(KeyCode::Backspace)},
      {SDL_SCANCODE_DELETE, 0, K(KeyCode::Delete)},
      {SDL_SCANCODE_INSERT, 0, K(KeyCode::Insert)},
      {SDL_SCANCODE_HOME, 0, K(KeyCode::Home)},
      {SDL_SCANCODE_END, 0, K(KeyCode::End)},
      {SDL_SCANCODE_LEFT, 0, K(KeyCode::Left)},
      {SDL_SCANCODE_RIGHT, 0, K(KeyCode::Right)},
      {SDL_SCANCODE_UP, 0, K(KeyCode::Up)},
      {SDL_SCANCODE_DOWN, 0, K(KeyCode::Down)},
      {SDL_SCANCODE_ESCAPE, 0, K(KeyCode::Escape)},
      {SDL_SCANCODE_TAB, 0, K(KeyCode::Tab)},
      {SDL_SCANCODE_KP_7, 0, K(KeyCode::Home)},
      {SDL_SCANCODE_KP_0, 0, K(KeyCode::Insert)},
      {SDL_SCANCODE_KP_PERIOD, 0, K(KeyCode::Delete)},
      {SDL_SCANCODE_KP_7, num, kNothing},  // a digit: it comes as text
      // Ctrl combinations, by position whatever the layout.
      {SDL_SCANCODE_A, KMOD_LCTRL, K(KeyCode::CtrlLetter, 'A')},
      {SDL_SCANCODE_C, KMOD_RCTRL, K(KeyCode::CtrlLetter, 'C')},
      {SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_LSHIFT, K(KeyCode::CtrlLetter, 'Z')},
      {SDL_SCANCODE_LEFT, KMOD_LCTRL, K(KeyCode::CtrlLeft)},
      {SDL_SCANCODE_KP_4, KMOD_LCTRL, K(KeyCode::CtrlLeft)},
      {SDL_SCANCODE_RIGHT, KMOD_LCTRL, K(KeyCode::CtrlRight)},
      {SDL_SCANCODE_END, KMOD_LCTRL, K(KeyCode::CtrlEnd)},
      {SDL_SCANCODE_KP_1, KMOD_LCTRL, K(KeyCode::CtrlEnd)},
      {SDL_SCANCODE_RETURN, KMOD_LCTRL, K(KeyCode::CtrlLetter, 'J')},
      {SDL_SCANCODE_HOME, KMOD_LCTRL, kNothing},
      {SDL_SCANCODE_1, KMOD_LCTRL, kNothing},
      // The break keys.
      {SDL_SCANCODE_PAUSE, KMOD_LCTRL, K(KeyCode::CtrlBreak)},
      {SDL_SCANCODE_SCROLLLOCK, KMOD_RCTRL, K(KeyCode::CtrlBreak)},
      {SDL_SCANCODE_NUMLOCKCLEAR, KMOD_LCTRL, K(KeyCode::CtrlNumLock)},
      {SDL_SCANCODE_PAUSE, 0, K(KeyCode::CtrlNumLock)},
      {SDL_SCANCODE_PRINTSCREEN, KMOD_LCTRL, K(KeyCode::CtrlPrintScreen)},
      {SDL_SCANCODE_SCROLLLOCK, 0, kNothing},
      {SDL_SCANCODE_NUMLOCKCLEAR, 0, kNothing},
      {SDL_SCANCODE_PRINTSCREEN, 0, kNothing},
      // Function keys, the window's own keys, Alt, and characters, which come as text.
      {SDL_SCANCODE_F1, 0, WindowCommand::ShowKeys},
      {SDL_SCANCODE_F2, 0, K(KeyCode::Function, 2)},
      {SDL_SCANCODE_F10, KMOD_LSHIFT, K(KeyCode::Function, 10)},
      {SDL_SCANCODE_F11, 0, WindowCommand::ToggleFullScreen},
      {SDL_SCANCODE_F12, 0, WindowCommand::SaveScreenshot},
      {SDL_SCANCODE_RETURN, KMOD_LALT, WindowCommand::ToggleFullScreen},
      {SDL_SCANCODE_KP_ENTER, KMOD_RALT, WindowCommand::ToggleFullScreen},
      {SDL_SCANCODE_A, KMOD_LALT, kNothing},
      {SDL_SCANCODE_LEFT, KMOD_LALT, kNothing},
      {SDL_SCANCODE_LEFT, KMOD_LCTRL | KMOD_LALT, kNothing},
      {SDL_SCANCODE_A, 0, kNothing},
      {SDL_SCANCODE_SPACE, KMOD_LSHIFT, kNothing},
  };
  for (const PressCase& c : cases) {
    // The message, with its second call, is evaluated only when the comparison fails. The call
    // must therefore take the same arguments as the first.
    EXPECT_EQ(InterpretKeyPress(c.scancode, c.modifiers, false), c.meaning)
        << SDL_GetScancodeName(c.scancode) << " with modifiers " << c.modifiers << ": got "
        << Describe(InterpretKeyPress(c.scancode, c.modifiers, false));
  }
}

// Every press the window's key table names gives its row's command, so a row added to the table
// is a key of the window.
TEST(SdlKeyMappingTest, EveryPressOfTheKeyTableGivesItsCommand) {
  for (const WindowKey& row : kWindowKeys) {
    for (const KeyChord& chord : row.chords) {
      // A chord without a key name stands for no press, so there is nothing to look up.
      if (chord.key.empty()) {
        continue;
      }
      // SDL's lookup needs a null-terminated name, which the copy provides.
      const std::string name(chord.key);
      // SDL calls this key "Return", so looking up "Enter" would not find it.
      const SDL_Scancode scancode =
          name == "Enter" ? SDL_SCANCODE_RETURN : SDL_GetScancodeFromName(name.c_str());
      // Stops at a name SDL does not know, before an unknown scancode reaches the mapping and
      // hides the real cause.
      ASSERT_NE(scancode, SDL_SCANCODE_UNKNOWN) << name;
      // A row that names a key must also hold a command, since it is dereferenced here.
      EXPECT_EQ(InterpretKeyPress(scancode, chord.alt ? KMOD_LALT : 0, false),
                KeyPressMeaning{*row.command})
          << row.keys;
    }
  }
}

// Editing keys and Ctrl letters go on while held. Break keys and window commands act once a press:
// otherwise holding Alt+Enter would keep switching full screen on and off.
TEST(SdlKeyMappingTest, AHeldKeyRepeatsOnlyWhatTypingRepeats) {
  EXPECT_EQ(InterpretKeyPress(SDL_SCANCODE_BACKSPACE, 0, true), K(KeyCode::Backspace));
  EXPECT_EQ(InterpretKeyPress(SDL_SCANCODE_H, KMOD_LCTRL, true), K(KeyCode::CtrlLetter, 'H'));
  EXPECT_EQ(InterpretKeyPress(SDL_SCANCODE_PAUSE, KMOD_LCTRL, true), kNothing);
  EXPECT_EQ(InterpretKeyPress(SDL_SCANCODE_NUMLOCKCLEAR, KMOD_LCTRL, true), kNothing);
  EXPECT_EQ(InterpretKeyPress(SDL_SCANCODE_F12, 0, true), kNothing);
  EXPECT_EQ(InterpretKeyPress(SDL_SCANCODE_RETURN, KMOD_LALT, true), kNothing);
}

// Shift and the lock keys leave typing alone, while Ctrl or the left Alt stops it. The right Alt
// outweighs Ctrl, so a rule that refused every press with Ctrl would lose AltGr characters where
// the system reports both.
TEST(SdlKeyMappingTest, CtrlAndTheLeftAltTypeNoCharacters) {
  EXPECT_TRUE(TypesText(KMOD_NONE));
  EXPECT_TRUE(TypesText(KMOD_LSHIFT | KMOD_CAPS | KMOD_NUM));
  EXPECT_FALSE(TypesText(KMOD_LCTRL));
  EXPECT_FALSE(TypesText(KMOD_RCTRL | KMOD_LSHIFT));
  EXPECT_FALSE(TypesText(KMOD_LALT));
  EXPECT_TRUE(TypesText(KMOD_RALT));               // AltGr
  EXPECT_TRUE(TypesText(KMOD_LCTRL | KMOD_RALT));  // AltGr as some systems report it
}

}  // namespace
}  // namespace twig

#endif
