#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/draw_line.hpp"
#include "console/integer.hpp"
#include "console/key_input.hpp"
#include "console/line_editor.hpp"
#include "console/platform.hpp"
#include "console/random_generator.hpp"
#include "console/real_arithmetic.hpp"
#include "console/runtime_failure.hpp"
#include "console/screen.hpp"
#include "console/text_output.hpp"

namespace twig {

// What every prompt ends with on the screen, before the answer.
inline constexpr std::string_view kPromptEnd = "? ";

// A line as handed to the screen, its real end point already brought to pixels, before clipping.
struct DrawnLine {
  Integer x1;
  Integer y1;
  Integer x2;
  Integer y2;
};

// The services the breeding and drawing code calls: text, prompted input, graphics, numbers,
// the break check and the end of the run. Everything reaches the platform through here.
class Console {
 public:
  explicit Console(Platform& platform);

  // Text
  void ClearScreen();
  void Locate(Integer row, Integer column) { output_.Locate(row, column); }
  void PrintText(std::string_view text, bool newline = false);
  void PrintInteger(Integer value, bool newline = false);

  // Prompted input: the prompt, "? ", one edited line, and the re-asking of refused answers.
  std::string PromptLine(std::string_view prompt, SourcePlace where = SourcePlace::Here());
  Integer PromptInteger(std::string_view prompt, SourcePlace where = SourcePlace::Here());
  // `fits` may refuse an accepted value for its size, as the input service refuses an oversized
  // number: "Overflow", "Redo from start" and the prompt again.
  Single PromptSingle(std::string_view prompt, const std::function<bool(Single)>& fits = {},
                      SourcePlace where = SourcePlace::Here());

  // Graphics
  void EnterGraphicsMode();
  // Every line has its break check; the statement that draws it has noted its own place already.
  void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2,
                std::optional<Integer> colour = std::nullopt);
  void DrawLine(Integer x1, Integer y1, RealPoint end,
                std::optional<Integer> colour = std::nullopt);
  // The pixels themselves, for a drawing that asks WantsEveryLine once for a run of lines (a level
  // of a tree) instead of having each line checked: no observer listens to such a run, and
  // attention raised during it is taken at the next statement's break check.
  Screen& ScreenToDrawOn() { return screen_; }
  // Hears of every line before it is drawn, for tools that keep the picture as vectors. The
  // drawings only ever draw lit lines, so the colour is not passed on.
  void SetLineObserver(std::function<void(const DrawnLine&)> observer) {
    line_observer_ = std::move(observer);
  }
  // Whether a drawing must hand over each of its lines in its own order: an observer hears every
  // one, or the platform needs attention between lines.
  bool WantsEveryLine() const {
    return static_cast<bool>(line_observer_) || platform_.NeedsAttention();
  }

  // Numbers
  RandomGenerator& Random() { return random_; }
  void RandomizeFromClock();

  // Runs before every statement and drawn line; a single flag test unless the platform needs
  // attention (a break key, a frame due). It also notes the statement, which the failure report
  // names as the place of a failure.
  void BreakCheck(SourcePlace where = SourcePlace::Here()) {
    statement_ = where;
    LineBreakCheck();
  }
  // The break check of every drawn line: the flag test alone. The statement drawing the line has
  // noted its place; noting it again per line would cost the heaviest brood a third of its time.
  void LineBreakCheck() {
    if (platform_.NeedsAttention()) {
      keys_.AttendBetweenStatements();
    }
  }

  // The end of the run: the report of a failure up to its key (steps before the switch back), and
  // the switch back to the text screen that every end shares.
  void ReportFailure(const RuntimeFailure& failure);
  void MarkNormalEnd();
  void SwitchBackToTextScreen();

  const Screen& GetScreen() const { return screen_; }

 private:
  template <typename Parse, typename Fits>
  auto Prompt(std::string_view prompt, Parse parse, Fits fits, SourcePlace where);

  Platform& platform_;
  Screen screen_;
  TextOutput output_;
  KeyInput keys_;
  LineEditor editor_;
  RandomGenerator random_;
  std::function<void(const DrawnLine&)> line_observer_;
  SourcePlace statement_;  // the statement last checked; none before the first
};

}  // namespace twig
