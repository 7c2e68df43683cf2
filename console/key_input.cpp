/*
 * Both the prompt's read and the check between statements pass keys through one handler, which
 * uses up pause and printer keys. The prompt loops until a key is left over. Between statements,
 * only a break has an effect.
 */
#include "console/key_input.hpp"

namespace twig {

Key KeyInput::Next() {
  for (;;) {
    if (const auto key = Handle(Take())) {
      return *key;
    }
  }
}

void KeyInput::AttendBetweenStatements() {
  const auto noticed = platform_.Attend(screen_);
  if (!noticed) {
    return;
  }
  // A break that ends a pause comes back here too, so it still raises; any other key is dropped.
  const auto key = Handle(*noticed);
  if (key && key->code == KeyCode::CtrlBreak) {
    throw RuntimeFailure(FailureKind::Break);
  }
}

Key KeyInput::Take() {
  if (platform_.NeedsAttention()) {
    // Attending may yield no key, and then the blocking wait follows.
    if (const auto noticed = platform_.Attend(screen_)) {
      return *noticed;
    }
  }
  return platform_.WaitForKey(screen_);
}

std::optional<Key> KeyInput::Handle(Key key) {
  switch (key.code) {
    case KeyCode::CtrlNumLock:
      return PauseUntilKey();
    case KeyCode::CtrlPrintScreen:
      output_.TogglePrinterCopy();
      return std::nullopt;
    default:
      return key;
  }
}

std::optional<Key> KeyInput::PauseUntilKey() {
  for (;;) {
    const Key key = platform_.WaitForKey(screen_);
    if (key.code == KeyCode::CtrlBreak) {
      return key;
    }
    if (key.code == KeyCode::CtrlPrintScreen) {
      output_.TogglePrinterCopy();  // watched at all times, and it resumes like any other key
    }
    if (!KeepsPaused(key)) {
      return std::nullopt;
    }
  }
}

}  // namespace twig
