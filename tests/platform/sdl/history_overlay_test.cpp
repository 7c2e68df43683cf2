#if TWIGLINGS_HAS_WINDOW

#include "platform/sdl/history_overlay.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace twig {
namespace {

using Scroll = HistoryScroll;
constexpr int kView = HistoryOverlay::kViewHeight;

// A record wider and taller than the view, with two framed parents: one in its first rows and one
// in its last.
HistoryView TallRecord() {
  return {Bitmap(700, 500), {{{216, 126, 84, 114}, 1}, {{300, 400, 84, 90}, 3}}};
}

struct ScrollCase {
  const char* what;
  std::vector<Scroll> scrolls;
  PixelPosition corner;
};

class HistoryScrollTest : public ::testing::TestWithParam<ScrollCase> {};

// Opened at the latest generations, the view moves by lines, pages and to either end, and never
// leaves the record.
TEST_P(HistoryScrollTest, MovesTheViewWithinTheRecord) {
  HistoryOverlay overlay(TallRecord());
  for (const Scroll scroll : GetParam().scrolls) {
    overlay.Scroll(scroll);
  }
  EXPECT_EQ(overlay.Corner(), GetParam().corner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryScrollTest,
    ::testing::Values(
        ScrollCase{"opened", {}, {0, 500 - kView}},
        ScrollCase{"down_at_the_end", {Scroll::Down, Scroll::PageDown}, {0, 500 - kView}},
        ScrollCase{"a_line_up", {Scroll::Up}, {0, 500 - kView - HistoryOverlay::kLineStep}},
        ScrollCase{"a_page_up", {Scroll::PageUp}, {0, 500 - kView - HistoryOverlay::kPageStep}},
        ScrollCase{"pages_past_the_top", {Scroll::PageUp, Scroll::PageUp, Scroll::PageUp}, {0, 0}},
        ScrollCase{"top_then_a_line", {Scroll::Top, Scroll::Down}, {0, HistoryOverlay::kLineStep}},
        ScrollCase{"right_to_the_edge", {Scroll::Right, Scroll::Right}, {700 - 640, 500 - kView}},
        ScrollCase{
            "left_past_the_edge", {Scroll::Right, Scroll::Left, Scroll::Left}, {0, 500 - kView}}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.what); });

// A record smaller than the view stands at its top left whatever the keys or the wheel ask.
TEST(HistoryOverlayTest, ASmallRecordNeverMoves) {
  HistoryOverlay overlay({Bitmap(300, 100), {}});
  for (const Scroll scroll : {Scroll::Down, Scroll::PageUp, Scroll::Right, Scroll::Bottom}) {
    overlay.Scroll(scroll);
    EXPECT_EQ(overlay.Corner(), (PixelPosition{0, 0}));
  }
  overlay.Wheel(2, -3);
  EXPECT_EQ(overlay.Corner(), (PixelPosition{0, 0}));
}

// A notch away from the user shows earlier generations, as a line up does; one to the right moves
// as the right arrow does.
TEST(HistoryOverlayTest, TheWheelScrollsAsTheArrowsDo) {
  HistoryOverlay by_wheel(TallRecord());
  HistoryOverlay by_keys(TallRecord());
  by_wheel.Wheel(1, 2);
  for (const Scroll scroll : {Scroll::Right, Scroll::Up, Scroll::Up}) {
    by_keys.Scroll(scroll);
  }
  EXPECT_EQ(by_wheel.Corner(), by_keys.Corner());
}

// A click finds the framed parent under it through the caption row and the scroll, and nothing
// on the caption or beside a frame.
TEST(HistoryOverlayTest, AClickFindsTheFramedParentUnderIt) {
  HistoryOverlay overlay(TallRecord());
  const int caption = HistoryOverlay::kCaptionHeight;
  const int bottom = 500 - kView;
  EXPECT_EQ(overlay.GenerationAt(300, 400 - bottom + caption), 3);
  EXPECT_EQ(overlay.GenerationAt(383, 489 - bottom + caption), 3);
  EXPECT_EQ(overlay.GenerationAt(384, 489 - bottom + caption), std::nullopt);
  EXPECT_EQ(overlay.GenerationAt(258, 150), std::nullopt);  // generation 1 is scrolled away
  overlay.Scroll(Scroll::Top);
  EXPECT_EQ(overlay.GenerationAt(258, 126 + caption), 1);
  EXPECT_EQ(overlay.GenerationAt(258, 125 + caption), std::nullopt);
  EXPECT_EQ(overlay.GenerationAt(258, 0), std::nullopt);
}

// The record's lit pixels stand white below the caption row, shifted by the scroll; where the
// record ends the picture is black.
TEST(HistoryOverlayTest, DrawsTheScrolledRecordBelowTheCaption) {
  Bitmap record(700, 500);
  record.Light(0, 499);
  record.Light(650, 400);
  record.Light(5, 10);
  HistoryOverlay overlay({record, {}});
  const auto grey = [&overlay](int x, int y) {
    return overlay.Picture().grey[static_cast<std::size_t>(y * ScreenImage::kWidth + x)];
  };
  const int caption = HistoryOverlay::kCaptionHeight;
  EXPECT_EQ(grey(0, ScreenImage::kHeight - 1), 0xFF);
  EXPECT_EQ(grey(1, ScreenImage::kHeight - 1), 0);
  overlay.Scroll(Scroll::Right);
  EXPECT_EQ(grey(650 - 60, 400 - (500 - kView) + caption), 0xFF);
  overlay.Scroll(Scroll::Top);
  EXPECT_EQ(grey(0, ScreenImage::kHeight - 1), 0);
  overlay.Scroll(Scroll::Left);
  EXPECT_EQ(grey(5, 10 + caption), 0xFF);
  HistoryOverlay small({Bitmap(10, 10), {}});
  EXPECT_EQ(small.Picture().grey.size(),
            static_cast<std::size_t>(ScreenImage::kWidth) * ScreenImage::kHeight);
}

}  // namespace
}  // namespace twig

#endif
