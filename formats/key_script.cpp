/*
 * Turns keyboard notation into keys and keys back into notation. The parser walks the text one
 * UTF-8 character at a time: an opening brace leads to a search by name, anything else to KeyOf.
 * Formatting searches the same name table by key, so both directions agree on the names.
 * Unreadable text throws KeyScriptError, with its place counted in characters; a key that has no
 * notation throws std::invalid_argument.
 */
#include "formats/key_script.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "console/code_page_437.hpp"
#include "console/utf8.hpp"
#include "formats/quoted_input.hpp"

namespace twig {

namespace {

// The name is what stands between the braces. It is matched exactly, so {enter} is not {Enter}.
struct NamedKey {
  std::string name;
  Key key;
};

std::vector<NamedKey> BuildNamedKeys() {
  std::vector<NamedKey> keys = {
      {"Enter", {KeyCode::Enter}},
      {"Backspace", {KeyCode::Backspace}},
      {"Del", {KeyCode::Delete}},
      {"Ins", {KeyCode::Insert}},
      {"Home", {KeyCode::Home}},
      {"End", {KeyCode::End}},
      {"Left", {KeyCode::Left}},
      {"Right", {KeyCode::Right}},
      {"Up", {KeyCode::Up}},
      {"Down", {KeyCode::Down}},
      {"Esc", {KeyCode::Escape}},
      {"Tab", {KeyCode::Tab}},
      {"Ctrl+Left", {KeyCode::CtrlLeft}},
      {"Ctrl+Right", {KeyCode::CtrlRight}},
      {"Ctrl+End", {KeyCode::CtrlEnd}},
      {"Ctrl+Break", {KeyCode::CtrlBreak}},
      {"Ctrl+NumLock", {KeyCode::CtrlNumLock}},
      {"Ctrl+PrintScreen", {KeyCode::CtrlPrintScreen}},
  };
  // The key's value is the capital letter itself, so only {Ctrl+Q} is known, not {Ctrl+q}.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    keys.push_back(
        {std::string("Ctrl+") + letter, {KeyCode::CtrlLetter, static_cast<std::uint8_t>(letter)}});
  }
  for (int number = 1; number <= 12; ++number) {
    keys.push_back(
        {"F" + std::to_string(number), {KeyCode::Function, static_cast<std::uint8_t>(number)}});
  }
  return keys;
}

// Built on the first call and shared by parsing and formatting from then on.
const std::vector<NamedKey>& NamedKeys() {
  static const std::vector<NamedKey> keys = BuildNamedKeys();
  return keys;
}

struct DecodedCharacter {
  char32_t character;
  std::size_t length;  // in bytes
};

struct Utf8Sequence {
  std::size_t length;  // in bytes
  char32_t lead_bits;
  char32_t least;  // anything smaller is an overlong form
};

// The count of leading one bits gives the length. A continuation byte (10xxxxxx) or a byte from
// 0xF8 up starts no sequence and gives nullopt.
std::optional<Utf8Sequence> SequenceStartedBy(unsigned char lead) {
  if (lead < 0x80) {
    return Utf8Sequence{1, lead, 0};
  }
  if ((lead & 0xE0) == 0xC0) {
    return Utf8Sequence{2, lead & 0x1Fu, 0x80};
  }
  if ((lead & 0xF0) == 0xE0) {
    return Utf8Sequence{3, lead & 0x0Fu, 0x800};
  }
  if ((lead & 0xF8) == 0xF0) {
    return Utf8Sequence{4, lead & 0x07u, 0x10000};
  }
  return std::nullopt;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::optional<DecodedCharacter> DecodeUtf8(std::string_view text, std::size_t at) {
  const std::optional<Utf8Sequence> sequence =
      SequenceStartedBy(static_cast<unsigned char>(text[at]));
  // A sequence cut off by the end of the text is invalid; without this check the loop below would
  // read past the end.
  if (!sequence || at + sequence->length > text.size()) {
    return std::nullopt;
  }
  char32_t character = sequence->lead_bits;
  for (std::size_t i = 1; i < sequence->length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!IsUtf8Continuation(text[at + i])) {
      return std::nullopt;
    }
    // Each continuation byte adds six bits: for C3 A9 the lead leaves 3, and 3 << 6 | 0x29 is
    // 0xE9, é.
    character = (character << 6) | (byte & 0x3F);
  }
  // The bytes C0 AF, for example, decode to 0x2F, which is below the 0x80 that a two-byte form
  // must reach, so they are refused.
  if (character < sequence->least || character > 0x10FFFF ||
      (character >= 0xD800 && character <= 0xDFFF)) {
    return std::nullopt;
  }
  return DecodedCharacter{character, sequence->length};
}

std::string CodePointName(char32_t character) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
  return name;
}

Key CharacterKey(std::uint8_t byte) { return {KeyCode::Character, byte}; }

// Reads one text in a single pass. at_ finds the next byte and offset_ counts the characters
// before it for error messages, so both move together, through Advance.
class KeyScriptParser {
 public:
  explicit KeyScriptParser(std::string_view text) : text_(text) {}

  std::vector<Key> Parse() {
    while (at_ < text_.size()) {
      const std::optional<DecodedCharacter> decoded = DecodeUtf8(text_, at_);
      if (!decoded) {
        throw KeyScriptError("invalid UTF-8", offset_);
      }
      if (decoded->character == U'{') {
        ParseBrace();
      } else {
        keys_.push_back(KeyOf(decoded->character));
        Advance(decoded->length);
        SkipLineFeedAfterCarriageReturn(decoded->character);
      }
    }
    // The keys are moved out, so a parser serves for one Parse only.
    return std::move(keys_);
  }

 private:
  void Advance(std::size_t bytes, std::size_t characters = 1) {
    at_ += bytes;
    offset_ += characters;
  }

  // Makes a carriage return and line feed one Enter instead of two. The skipped line feed still
  // counts as a character in offset_.
  void SkipLineFeedAfterCarriageReturn(char32_t character) {
    if (character == U'\r' && at_ < text_.size() && text_[at_] == '\n') {
      Advance(1);
    }
  }

  // The name ends at the closing brace; a line break before it means the brace was never closed.
  void ParseBrace() {
    // Tested before the search for a closing brace, which would otherwise take the second { as the
    // start of a name.
    if (at_ + 1 < text_.size() && text_[at_ + 1] == '{') {
      keys_.push_back(CharacterKey('{'));
      Advance(2, 2);
      return;
    }
    const std::size_t close = text_.find_first_of("}\r\n", at_ + 1);
    if (close == std::string_view::npos || text_[close] != '}') {
      // Nothing has been advanced yet, so the error points at the opening brace.
      throw KeyScriptError("unterminated {", offset_);
    }
    // For {Up} at byte 0, close is 3 and the name is the 2 bytes from byte 1.
    const std::string_view name = text_.substr(at_ + 1, close - at_ - 1);
    const auto& named = NamedKeys();
    const auto found = std::find_if(named.begin(), named.end(),
                                    [&](const NamedKey& key) { return key.name == name; });
    if (found == named.end()) {
      throw KeyScriptError("unknown key name " + ShownInput("{" + std::string(name) + "}"),
                           offset_);
    }
    keys_.push_back(found->key);
    // A known name is ASCII, so its bytes are its characters.
    Advance(name.size() + 2, name.size() + 2);
  }

  // Line breaks and tabs come first because they lie below 32 and have key codes of their own.
  // Printable ASCII is its own byte; the rest goes through code page 437, where é becomes 130.
  Key KeyOf(char32_t character) const {
    if (character == U'\n' || character == U'\r') {
      return {KeyCode::Enter};
    }
    if (character == U'\t') {
      return {KeyCode::Tab};
    }
    if (character >= 32 && character <= 126) {
      return CharacterKey(static_cast<std::uint8_t>(character));
    }
    const std::optional<std::uint8_t> byte = UnicodeToCp437(character);
    // A byte below 32 is refused even when the code page has a character for it, just as
    // FormatCharacter refuses it on the way back.
    if (!byte || *byte < 32) {
      throw KeyScriptError("character " + CodePointName(character) + " cannot be typed", offset_);
    }
    return CharacterKey(*byte);
  }

  std::string_view text_;
  std::size_t at_ = 0;      // bytes
  std::size_t offset_ = 0;  // characters
  std::vector<Key> keys_;
};

// The reverse of KeyOf for character keys. A brace is doubled so that it does not open a name when
// read again.
std::string FormatCharacter(std::uint8_t byte) {
  if (byte < 32) {
    throw std::invalid_argument("no key types the character " + std::to_string(byte));
  }
  if (byte == '{') {
    return "{{";
  }
  std::string text;
  AppendUtf8(text, byte <= 126 ? char32_t{byte} : Cp437ToUnicode(byte));
  return text;
}

}  // namespace

// The problem is also kept without its place, so that KeyStream::Take can throw it again with an
// offset counted over the whole stream.
KeyScriptError::KeyScriptError(const std::string& problem, std::size_t offset)
    : std::runtime_error(problem + " at character offset " + std::to_string(offset)),
      problem_(problem),
      offset_(offset) {}

// Each character has exactly one byte that is not a continuation byte, so counting those counts
// characters: é is two bytes but counts once.
std::size_t CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char byte) { return !IsUtf8Continuation(byte); }));
}

std::vector<Key> ParseKeyScript(std::string_view utf8) { return KeyScriptParser(utf8).Parse(); }

std::string FormatKey(const Key& key) {
  if (key.code == KeyCode::Character) {
    return FormatCharacter(key.value);
  }
  const auto& named = NamedKeys();
  const auto found = std::find_if(named.begin(), named.end(),
                                  [&](const NamedKey& entry) { return entry.key == key; });
  if (found == named.end()) {
    throw std::invalid_argument("no key has code " + std::to_string(static_cast<int>(key.code)) +
                                " and value " + std::to_string(key.value));
  }
  return "{" + found->name + "}";
}

std::string FormatKeyScript(const std::vector<Key>& keys) {
  std::string script;
  for (const Key& key : keys) {
    // Enter becomes a line break here, not the {Enter} that FormatKey gives; the parser reads both
    // as the same key.
    script += key.code == KeyCode::Enter ? "\n" : FormatKey(key);
  }
  return script;
}

}  // namespace twig
