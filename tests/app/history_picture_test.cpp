#include "app/run/history_picture.hpp"

#include <gtest/gtest.h>

#include "formats/recorded_session.hpp"
#include "pictures/fossil_record_layout.hpp"

namespace twig {
namespace {

using Layout = FossilRecordLayout;

// Two generations, the third individual chosen from the first.
constexpr const char* kTwoGenerations = "{Clock=10:11:12.13}n\n\n\n\nn\n3{Clock=11:22:33.44}\n";

bool FrameLit(const Bitmap& picture, const PixelArea& frame) {
  for (int x = frame.x; x < frame.x + frame.width; ++x) {
    if (!picture.Pixel(x, frame.y) || !picture.Pixel(x, frame.y + frame.height - 1)) {
      return false;
    }
  }
  for (int y = frame.y; y < frame.y + frame.height; ++y) {
    if (!picture.Pixel(frame.x, y) || !picture.Pixel(frame.x + frame.width - 1, y)) {
      return false;
    }
  }
  return true;
}

// F8's click finds a parent exactly where the record frames it, and the record of a session that
// goes on ends with its last brood, without the note that it stops there.
TEST(HistoryPictureTest, GivesTheFramesOfTheChosenParentsAsDrawn) {
  const std::optional<HistoryView> view = HistoryPicture(ParseRecordedSession(kTwoGenerations));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->picture.Height(), 3 * Layout::kRowPitch);
  ASSERT_EQ(view->parents.size(), 1U);
  const FramedParent& parent = view->parents.front();
  EXPECT_EQ(parent.generation, 1);
  EXPECT_EQ(parent.frame.x, Layout::kLabelWidth + 2 * Layout::kColumnPitch);
  EXPECT_EQ(parent.frame.y, Layout::kRowPitch);
  EXPECT_TRUE(FrameLit(view->picture, parent.frame));
  EXPECT_FALSE(FrameLit(view->picture, {parent.frame.x + Layout::kColumnPitch, parent.frame.y,
                                        parent.frame.width, parent.frame.height}));
}

TEST(HistoryPictureTest, NoneBeforeTheFirstBrood) {
  EXPECT_FALSE(HistoryPicture(ParseRecordedSession("n\n\n")));
  EXPECT_FALSE(HistoryPicture({}));
}

}  // namespace
}  // namespace twig
