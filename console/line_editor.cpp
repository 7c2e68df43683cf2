/*
 * Edits one line of input directly in screen cells, key by key, until Enter returns it or a break
 * throws. Each key other than a break is reduced to a canonical editing key, offered to the group
 * that keeps insert mode, and failing that to the group that ends it. Changes to the text end in a
 * redraw that lays out missing cells, scrolling if necessary, before it draws any character.
 * Between keys the session holds one screen place per character, and the edit position lies
 * between 0 and the line's length.
 */
#include "console/line_editor.hpp"

#include <algorithm>

namespace twig {

namespace {

bool IsWordCharacter(char character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
         (character >= '0' && character <= '9');
}

// Skips separators to the left, then the word before them: in "AB, CD" position 4 goes to 2 and
// then to 0, while position 6 goes to 4.
std::size_t WordStartBefore(const std::string& line, std::size_t position) {
  while (position > 0 && !IsWordCharacter(line[position - 1])) {
    --position;
  }
  while (position > 0 && IsWordCharacter(line[position - 1])) {
    --position;
  }
  return position;
}

// Leaves the current word, then the separators after it: in "AB, CD" position 0 passes 2 and ends
// at 4. With no further word the result is the line's length, which is a valid edit position.
std::size_t NextWordStart(const std::string& line, std::size_t position) {
  while (position < line.size() && IsWordCharacter(line[position])) {
    ++position;
  }
  while (position < line.size() && !IsWordCharacter(line[position])) {
    ++position;
  }
  return position;
}

// The control letters that stand for editing keys.
Key Canonical(const Key& key) {
  if (key.code != KeyCode::CtrlLetter) {
    return key;
  }
  switch (key.value) {
    case 'M':
      return {KeyCode::Enter};
    case 'H':
      return {KeyCode::Backspace};
    case 'K':
      return {KeyCode::Home};
    case 'N':
      return {KeyCode::End};
    case 'B':
      return {KeyCode::CtrlLeft};
    case 'F':
      return {KeyCode::CtrlRight};
    case 'E':
      return {KeyCode::CtrlEnd};
    case 'U':
      return {KeyCode::Escape};
    case 'R':
      return {KeyCode::Insert};
    case 'I':
      return {KeyCode::Tab};
    // Ctrl+C does not get this far, because ReadLine tests for a break first; the other letters go
    // on to ApplyModeEndingKey.
    default:
      return key;
  }
}

}  // namespace

std::string LineEditor::ReadLine() {
  Session session;
  session.origin = screen_.Cursor();
  for (;;) {
    ShowCursor(session);
    const Key key = keys_.Next();
    if (IsBreak(key)) {
      screen_.SetShape(CursorShape::Hidden);
      // The edit position may be in the middle of the line, so the cursor moves past the last
      // character before the throw abandons the session.
      screen_.SetCursor(PlaceAfter(session, session.line.size()));
      throw RuntimeFailure(FailureKind::Break);
    }
    if (!Apply(session, Canonical(key))) {
      break;
    }
  }
  screen_.SetShape(CursorShape::Hidden);
  screen_.SetCursor(PlaceAfter(session, session.line.size()));
  output_.CopyToPrinter(session.line);
  output_.NewLine();
  return session.line;
}

bool LineEditor::Apply(Session& session, const Key& key) {
  if (key.code == KeyCode::Enter) {
    return false;
  }
  if (!ApplyModeKeepingKey(session, key)) {
    session.insert = false;
    ApplyModeEndingKey(session, key);
  }
  return true;
}

bool LineEditor::ApplyModeKeepingKey(Session& session, const Key& key) {
  switch (key.code) {
    case KeyCode::Character:
      Type(session, key.value);
      return true;
    case KeyCode::Backspace:
      if (session.position > 0) {
        --session.position;
        Erase(session, session.position, 1);
      } else if (!session.line.empty()) {
        // At position 0 there is nothing to the left, so the first character goes instead and the
        // position stays 0.
        Erase(session, 0, 1);
      }
      return true;
    case KeyCode::Delete:
      if (session.position < session.line.size()) {
        Erase(session, session.position, 1);
      }
      return true;
    case KeyCode::Insert:
      session.insert = !session.insert;
      return true;
    case KeyCode::Tab:
      // The count is fixed before Type moves the position: from 10 it is 6, ending at 16. In
      // overwrite mode the blanks replace characters; on a full line the first refused blank stops
      // the loop, so the bell sounds once.
      for (std::size_t blanks = 8 - session.position % 8; blanks > 0; --blanks) {
        if (!Type(session, ' ')) {
          break;
        }
      }
      return true;
    case KeyCode::Function:
      return true;  // no effect, and insert mode stays as it was
    default:
      return false;
  }
}

void LineEditor::ApplyModeEndingKey(Session& session, const Key& key) {
  switch (key.code) {
    case KeyCode::Left:
      session.position -= session.position > 0 ? 1 : 0;
      break;
    case KeyCode::Right:
      if (session.position < session.line.size()) {
        ++session.position;
      } else {
        Type(session, ' ');
      }
      break;
    case KeyCode::Home:
      session.position = 0;
      break;
    case KeyCode::End:
      session.position = session.line.size();
      break;
    case KeyCode::CtrlLeft:
      session.position = WordStartBefore(session.line, session.position);
      break;
    case KeyCode::CtrlRight:
      session.position = NextWordStart(session.line, session.position);
      break;
    case KeyCode::CtrlEnd:
      Truncate(session, session.position);
      break;
    case KeyCode::Escape:
      Truncate(session, 0);
      session.position = 0;
      break;
    case KeyCode::CtrlLetter:
      // Ctrl+J is a line feed, which the editor ignores without complaint.
      if (key.value != 'J') {
        platform_.SoundBell();
      }
      break;
    default:  // the arrows up and down and keys that give no character
      platform_.SoundBell();
      break;
  }
}

bool LineEditor::Type(Session& session, std::uint8_t character) {
  // Overwriting inside the line keeps its length, so a full line of 255 can still be changed
  // there; only growth is refused.
  const bool grows = session.insert || session.position == session.line.size();
  if (grows && session.line.size() >= kMaxLength) {
    platform_.SoundBell();
    return false;
  }
  const std::size_t at = session.position;
  if (grows) {
    session.line.insert(session.line.begin() + static_cast<std::ptrdiff_t>(at),
                        static_cast<char>(character));
  } else {
    session.line[at] = static_cast<char>(character);
  }
  ++session.position;
  Redraw(session, at);
  return true;
}

void LineEditor::Erase(Session& session, std::size_t from, std::size_t count) {
  const std::size_t old_length = session.line.size();
  session.line.erase(from, count);
  Redraw(session, from);
  // The vacated cells are still listed in places, so they must be blanked before the resize.
  // Erasing one of 5 characters redraws the shifted ones and blanks places[4].
  for (std::size_t i = session.line.size(); i < old_length; ++i) {
    screen_.WriteCell(session.places[i].row, session.places[i].column, Screen::kBlank);
  }
  session.places.resize(session.line.size());
}

void LineEditor::Truncate(Session& session, std::size_t length) {
  Erase(session, length, session.line.size() - length);
}

void LineEditor::Redraw(Session& session, std::size_t from) {
  while (session.places.size() < session.line.size()) {
    CursorPlace next = PlaceAfter(session, session.places.size());
    // Column 81 suits the waiting cursor but not a character, so the character wraps to column 1;
    // on row 24 the window scrolls first and the row stays 24.
    if (next.column > Screen::kColumns) {
      if (next.row >= Screen::kWindowRows) {
        ScrollPlaces(session);
        next = {Screen::kWindowRows, 1};
      } else {
        next = {next.row + 1, 1};
      }
    }
    session.places.push_back(next);
  }
  for (std::size_t i = from; i < session.line.size(); ++i) {
    screen_.WriteCell(session.places[i].row, session.places[i].column,
                      static_cast<std::uint8_t>(session.line[i]));
  }
}

CursorPlace LineEditor::PlaceAfter(const Session& session, std::size_t length) const {
  if (length == 0) {
    return session.origin;
  }
  const CursorPlace last = session.places[length - 1];
  return {last.row, last.column + 1};
}

void LineEditor::ScrollPlaces(Session& session) {
  // A line is at most 255 characters, so its first row never scrolls off the top of the window.
  screen_.ScrollWindow();
  // Row 25 takes no part in a window scroll, so places there keep their row.
  const auto move_up = [](CursorPlace& place) {
    if (place.row <= Screen::kWindowRows) {
      --place.row;
    }
  };
  move_up(session.origin);
  std::for_each(session.places.begin(), session.places.end(), move_up);
}

void LineEditor::ShowCursor(const Session& session) {
  const bool inside = session.position < session.line.size();
  screen_.SetCursor(inside ? session.places[session.position]
                           : PlaceAfter(session, session.line.size()));
  screen_.SetShape(session.insert ? CursorShape::Insert : CursorShape::Overwrite);
}

}  // namespace twig
