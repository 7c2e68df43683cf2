#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/key_input.hpp"
#include "console/platform.hpp"
#include "console/screen.hpp"
#include "console/text_output.hpp"

namespace twig {

// Reads one input line at the cursor with the editing keys of the prompted input. The line runs on
// into following rows and scrolls the window like printed text; a redraw writes only the cells the
// line occupies or has just vacated.
class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 255;

  LineEditor(Screen& screen, TextOutput& output, KeyInput& keys, Platform& platform)
      : screen_(screen), output_(output), keys_(keys), platform_(platform) {}

  // Returns the line when Enter is pressed, with the cursor on the next row. Ctrl+C and
  // Ctrl+Break move the cursor to the end of the line and raise "*Break*".
  std::string ReadLine();

 private:
  // One edit session: the line, its cells on screen and the edit position.
  struct Session {
    std::string line;
    std::vector<CursorPlace> places;  // the cell of each character of the line
    CursorPlace origin;               // where the first character goes (column 81 allowed)
    std::size_t position = 0;
    bool insert = false;
  };

  // Applies one key; returns false on Enter.
  bool Apply(Session& session, const Key& key);
  // The keys that leave insert mode as it is; returns false for any other key.
  bool ApplyModeKeepingKey(Session& session, const Key& key);
  // Every other key of the editor switches insert mode off before it acts.
  void ApplyModeEndingKey(Session& session, const Key& key);
  // Returns false when the line is full and the bell sounded instead.
  bool Type(Session& session, std::uint8_t character);
  void Erase(Session& session, std::size_t from, std::size_t count);
  void Truncate(Session& session, std::size_t length);

  // Lays out cells for characters up to the line's length and draws from `from` on.
  void Redraw(Session& session, std::size_t from);
  CursorPlace PlaceAfter(const Session& session, std::size_t length) const;
  void ScrollPlaces(Session& session);
  void ShowCursor(const Session& session);

  Screen& screen_;
  TextOutput& output_;
  KeyInput& keys_;
  Platform& platform_;
};

}  // namespace twig
