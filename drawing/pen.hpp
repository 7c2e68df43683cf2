#pragma once

#include <optional>

#include "console/console.hpp"

namespace twig {

// Where a drawing's lines go: the console, a screen of their own, or nowhere. A dry run draws with
// no console: it takes every step of the drawing's arithmetic, in the same order and with the
// same checks, and so learns exactly whether and where the drawing would fail, without touching
// the screen, the break check or the failure report's statement.
class Pen {
 public:
  // Every drawing but a dry run draws on the console.
  Pen(Console& console)  // NOLINT(google-explicit-constructor): callers pass their console
      : console_(&console) {}
  static Pen Dry() { return Pen(); }

  void Line(Integer x1, Integer y1, Integer x2, Integer y2,
            std::optional<Integer> colour = std::nullopt) const {
    if (screen_ != nullptr) {
      DrawLine(*screen_, x1, y1, x2, y2, colour);
    } else if (console_ != nullptr) {
      console_->DrawLine(x1, y1, x2, y2, colour);
    }
  }

  // A real end point is brought to pixels, and may overflow there, dry or not.
  void Line(Integer x1, Integer y1, RealPoint end) const {
    if (console_ != nullptr) {
      console_->DrawLine(x1, y1, end);
    } else {
      PixelOf(end);
    }
  }

  void BreakCheck(SourcePlace where = SourcePlace::Here()) const {
    if (console_ != nullptr) {
      console_->BreakCheck(where);
    }
  }

  // The same drawing's lines straight onto the console's pixels, with neither a break check nor an
  // observer per line: for a run of lines for which WantsEveryLine said no. Its statements' break
  // checks still go to the console.
  Pen Unchecked() const {
    Pen pen = *this;
    if (console_ != nullptr) {
      pen.screen_ = &console_->ScreenToDrawOn();
    }
    return pen;
  }

  // The screen an unchecked pen draws on; none for a checked or a dry one.
  Screen* UncheckedScreen() const { return screen_; }

  // The flag test that a run of unchecked lines makes once at its end, where the lines' own checks
  // would have taken attention raised during it, under the same statement.
  void CheckAfterLines() const {
    if (console_ != nullptr) {
      console_->LineBreakCheck();
    }
  }

  // Whether each line must be handed over in the drawing's own order, each with its break check.
  bool WantsEveryLine() const { return console_ != nullptr && console_->WantsEveryLine(); }

 private:
  Pen() = default;

  Console* console_ = nullptr;
  Screen* screen_ = nullptr;
};

}  // namespace twig
