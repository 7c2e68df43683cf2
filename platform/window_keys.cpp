/*
 * Looks a key press up in kWindowKeys; the first matching row wins.
 */
#include "platform/window_keys.hpp"

namespace twig {

std::optional<WindowCommand> WindowCommandOf(std::string_view key, bool alt) {
  for (const WindowKey& row : kWindowKeys) {
    for (const KeyChord& chord : row.chords) {
      // Empty names are unfilled slots. Alt+F11 matches F11, but Enter without Alt matches
      // nothing.
      if (!chord.key.empty() && chord.key == key && (alt || !chord.alt)) {
        return row.command;
      }
    }
  }
  return std::nullopt;
}

}  // namespace twig
