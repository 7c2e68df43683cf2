// The line editor on any sequence of keys, from any cursor place, on either screen: the line never
// grows beyond 255 characters and the cursor never leaves the grid, wherever the editing and the
// scrolling take it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/key_input.hpp"
#include "console/line_editor.hpp"
#include "console/runtime_failure.hpp"
#include "console/screen.hpp"
#include "console/text_output.hpp"
#include "fuzz/fuzz_check.hpp"
#include "platform/null_platform.hpp"

namespace twig::fuzz {

namespace {

void CheckCursor(const Screen& screen) {
  const CursorPlace cursor = screen.Cursor();
  Require(cursor.row >= 1 && cursor.row <= Screen::kRows, "the cursor stays on rows 1 to 25");
  Require(cursor.column >= 1 && cursor.column <= Screen::kColumns + 1,
          "the cursor stays in columns 1 to 81");
}

// Every key a keyboard can give, half of them typed characters.
Key KeyFrom(FuzzedDataProvider& data) {
  const auto kind = data.ConsumeIntegral<std::uint8_t>();
  const auto value = data.ConsumeIntegral<std::uint8_t>();
  if (kind >= 0x80) {
    return {KeyCode::Character, static_cast<std::uint8_t>(32 + value % 224)};
  }
  const auto code = static_cast<KeyCode>(kind % (static_cast<int>(KeyCode::Function) + 1));
  switch (code) {
    case KeyCode::Character:
      return {code, static_cast<std::uint8_t>(32 + value % 224)};
    case KeyCode::CtrlLetter:
      return {code, static_cast<std::uint8_t>('A' + value % 26)};
    case KeyCode::Function:
      return {code, static_cast<std::uint8_t>(1 + value % 12)};
    default:
      return {code};
  }
}

// Hands out the keys one at a time and checks the cursor at every wait for one.
class KeysPlatform final : public NullPlatform {
 public:
  explicit KeysPlatform(std::vector<Key> keys) : keys_(std::move(keys)) {}

  Key WaitForKey(const Screen& screen) override {
    CheckCursor(screen);
    if (next_ == keys_.size()) {
      throw SessionEnd(SessionEnd::Reason::KeysExhausted);
    }
    return keys_[next_++];
  }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

}  // namespace

}  // namespace twig::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace twig;
  FuzzedDataProvider data(bytes, size);
  const bool graphics = data.ConsumeBool();
  const CursorPlace start{data.ConsumeIntegralInRange(1, Screen::kRows),
                          data.ConsumeIntegralInRange(1, Screen::kColumns + 1)};
  std::vector<Key> keys;
  while (data.remaining_bytes() >= 2) {
    keys.push_back(fuzz::KeyFrom(data));
  }

  fuzz::KeysPlatform platform(std::move(keys));
  Screen screen;
  if (graphics) {
    screen.SetMode(ScreenMode::Graphics);
  }
  screen.SetCursor(start);
  TextOutput output(screen, platform);
  KeyInput key_input(platform, screen, output);
  LineEditor editor(screen, output, key_input, platform);
  try {
    for (;;) {
      const std::string line = editor.ReadLine();
      fuzz::Require(line.size() <= LineEditor::kMaxLength, "a line holds at most 255 characters");
      fuzz::CheckCursor(screen);
    }
  } catch (const RuntimeFailure& failure) {
    fuzz::Require(failure.Kind() == FailureKind::Break, "only a break stops the editing");
    fuzz::CheckCursor(screen);
  } catch (const SessionEnd&) {
  }
  return 0;
}
