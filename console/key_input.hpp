#pragma once

#include "console/platform.hpp"
#include "console/screen.hpp"
#include "console/text_output.hpp"

namespace twig {

// Keys as the program sees them: the pause and printer keys are acted on here, wherever they
// arrive; Ctrl+Break is handed on, because a prompt must first move its cursor.
class KeyInput {
 public:
  KeyInput(Platform& platform, const Screen& screen, TextOutput& output)
      : platform_(platform), screen_(screen), output_(output) {}

  // The next key for the line editor: never Ctrl+Num Lock or Ctrl+Print Screen.
  Key Next();

  // The break check's slow path, taken only when the platform asks for attention: raises
  // "*Break*" for Ctrl+Break.
  void AttendBetweenStatements();

 private:
  Key Take();
  // Ctrl+Num Lock: the next key other than Ins resumes and is discarded; Ctrl+Break still breaks.
  std::optional<Key> PauseUntilKey();
  // Acts on a pause or printer key; gives back any other key, or a break that ended a pause.
  std::optional<Key> Handle(Key key);

  Platform& platform_;
  const Screen& screen_;
  TextOutput& output_;
};

// Whether a key pressed during a pause leaves it paused (Ins, or Ctrl+Num Lock again); any other
// key ends it and is discarded, but Ctrl+Break still breaks.
inline bool KeepsPaused(const Key& key) {
  return key.code == KeyCode::Insert || key.code == KeyCode::CtrlNumLock;
}

inline bool IsBreak(const Key& key) {
  return key.code == KeyCode::CtrlBreak || (key.code == KeyCode::CtrlLetter && key.value == 'C');
}

}  // namespace twig
