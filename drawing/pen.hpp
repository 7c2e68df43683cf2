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

  void Stamp(const PixelStamp& stamp, int dx, int dy) const {
    if (console_ != nullptr) {
      console_->DrawStamp(stamp, dx, dy);
    }
  }

  void BreakCheck(SourcePlace where = SourcePlace::Here()) const {
    if (console_ != nullptr) {
      console_->BreakCheck(where);
    }
  }

  // Lines drawn on a screen of their own, with neither break checks nor an observer.
  static Pen OnScreen(Screen& screen) {
    Pen pen;
    pen.screen_ = &screen;
    return pen;
  }

  bool DrawsOnConsole() const { return console_ != nullptr; }

  // Whether each line must be handed over in the drawing's own order, each with its break check.
  bool WantsEveryLine() const { return console_ != nullptr && console_->WantsEveryLine(); }

 private:
  Pen() = default;

  Console* console_ = nullptr;
  Screen* screen_ = nullptr;
};

}  // namespace twig
