#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace twig {

// What the window itself does with a key, without the program seeing it.
enum class WindowCommand : std::uint8_t {
  ShowKeys,
  ToggleFullScreen,
  SaveScreenshot,
  ShowGenes,
  KeepInAlbum,
  ShowAlbum,
  ShowHistory,
};

// One press of a key by its place on the keyboard, the key named as the key notation names it
// ("F1" to "F12", "Enter"). Other modifiers held with it do not matter.
struct KeyChord {
  bool alt = false;
  std::string_view key;
};

// One row of the keys the window lists: its own keys, and for reference the program's keys that
// act between statements and the click.
struct WindowKey {
  std::string_view keys;       // as every list names them
  std::string_view summary;    // the F1 list's words
  std::string_view details;    // the usage page's and the page's words; empty: the F1 list only
  std::string_view page_keys;  // as the page's help names them; empty: not on the page
  std::optional<WindowCommand> command;  // the window's own keys
  std::array<KeyChord, 2> chords{};      // the presses that give `command`
};

// The one list of the window's keys. It drives the window's key mapping, its F1 list, the page's
// help and the table of the usage page; a new key is a row here and a case where the window obeys
// its command.
inline constexpr std::array kWindowKeys = {
    WindowKey{"F1",
              "this list",
              "lists these keys over the picture; the next key or click only closes the list",
              "",
              WindowCommand::ShowKeys,
              {{{false, "F1"}}}},
    WindowKey{"Alt+Enter or F11",
              "full screen and back",
              "full screen and back, with or without a window manager; the window comes back "
              "where it was",
              "",
              WindowCommand::ToggleFullScreen,
              {{{true, "Enter"}, {false, "F11"}}}},
    WindowKey{"F5",
              "numbers and genes",
              "shows each individual's number at its place and, for the one under the pointer "
              "(or the one seen alone), its nine genes, each that its mutation changed marked "
              "<; drawn over the picture only, and the next key or click takes it away",
              "",
              WindowCommand::ShowGenes,
              {{{false, "F5"}}}},
    WindowKey{"F6",
              "keep in the album",
              "adds the individual under the pointer, or the one seen alone, or else the last "
              "parent chosen to the album, `$XDG_DATA_HOME/twiglings/album.genes` (default "
              "`~/.local/share/twiglings/`): a `#` line with the date, the session file and the "
              "generation, then its genes, so `render --genes-file` draws it",
              "",
              WindowCommand::KeepInAlbum,
              {{{false, "F6"}}}},
    WindowKey{"F7",
              "the album",
              "shows the album's latest 16 entries at the places of the brood grid, in place of "
              "the picture, until the next key or click; a click on an entry starts a new "
              "session from its genes, typed through the dialogue, and the session left stays "
              "kept",
              "",
              WindowCommand::ShowAlbum,
              {{{false, "F7"}}}},
    WindowKey{"F8",
              "the history",
              "shows the session's fossil record, as `twiglings history` draws it, in place of "
              "the picture, at its latest generations: the wheel, the arrows, Page Up and Page "
              "Down (Home and End) scroll it, a click on a framed parent goes back to the "
              "generation it was chosen from, and Esc, any other key or a click elsewhere closes "
              "it",
              "",
              WindowCommand::ShowHistory,
              {{{false, "F8"}}}},
    WindowKey{"F12",
              "save the screen as a PNG file",
              "saves the screen as it stands, 1280 x 1000 with square pixels (640 x 200 with "
              "`--display-pixels`), as `twiglings-YYYYMMDD-HHMMSS.png` in `~/Pictures/Twiglings` "
              "(in the pictures folder that the desktop names) or in `--screenshot-dir`, changing "
              "nothing on the screen; the title names the file "
              "for two seconds",
              "",
              WindowCommand::SaveScreenshot,
              {{{false, "F12"}}}},
    WindowKey{"F2", "back one generation",
              "at any prompt once a brood has been drawn, goes back one generation: the screen "
              "becomes what it was when the previous brood stood at its first question; at the "
              "first brood only the bell rings",
              "Back", std::nullopt},
    WindowKey{"F3", "forward one generation",
              "forward again one generation, with the choice made before; with nothing ahead only "
              "the bell rings",
              "Forward", std::nullopt},
    WindowKey{"F4", "the latest kept sessions",
              "lists the 9 latest kept sessions over the picture, with their date and generations; "
              "a digit continues that one at its last brood, any other key closes the list",
              "", std::nullopt},
    WindowKey{"Ctrl+Break", "break into the program (or Ctrl+Pause, Ctrl+Scroll Lock)", "", "",
              std::nullopt},
    WindowKey{"Ctrl+Num Lock", "pause until a key is pressed", "", "", std::nullopt},
    WindowKey{"Ctrl+Print Screen", "copy text output to standard output", "", "", std::nullopt},
    WindowKey{"Click", "pick an individual of the brood",
              "while the program asks \"Which one do you want\" or for the number of the next "
              "parent, and nothing is typed yet, a click on an individual's place in the brood "
              "grid types its number and Enter; at \"Do you want to see any of these alone\" it "
              "types N, Enter, the number and Enter, so the individual becomes the next parent",
              "Click or tap", std::nullopt},
    WindowKey{"Right click", "see an individual alone",
              "at \"Do you want to see any of these alone\", with nothing typed, a right click on "
              "an individual's place types Y, Enter, its number and Enter, so it is shown alone "
              "and the magnification is asked",
              "Right click or long press", std::nullopt},
};

// The window's command for a press of `key` ("F1", "Enter"…), with Alt held or not, if any.
// Defined here, as the window's module compiles it into itself.
constexpr std::optional<WindowCommand> WindowCommandOf(std::string_view key, bool alt) {
  for (const WindowKey& row : kWindowKeys) {
    for (const KeyChord& chord : row.chords) {
      if (!chord.key.empty() && chord.key == key && (alt || !chord.alt)) {
        return row.command;
      }
    }
  }
  return std::nullopt;
}

}  // namespace twig
