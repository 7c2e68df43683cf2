#include "app/run/pictures_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/scratch_folder.hpp"

namespace twig {
namespace {

// F12's default folder, from a home with or without the pictures folder that xdg-user-dirs names.
TEST(PicturesFolderTest, IsTwiglingsInThePicturesFolderThatTheUserDirsName) {
  struct Case {
    const char* dirs;  // user-dirs.dirs, or none
    std::string folder;
  };
  testing::ScratchFolder home;
  const std::string at = home.Path().string();
  const Case cases[] = {
      {nullptr, at + "/Pictures/Twiglings"},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       at + "/Bilder/Twiglings"},
      {"XDG_PICTURES_DIR=\"/srv/pictures\"\n", "/srv/pictures/Twiglings"},
      // The home folder itself means no pictures folder; a relative path is a broken line.
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", at + "/Pictures/Twiglings"},
      {"XDG_PICTURES_DIR=\"pictures\"\n", at + "/Pictures/Twiglings"},
  };
  ASSERT_EQ(setenv("HOME", at.c_str(), 1), 0);
  ASSERT_EQ(setenv("XDG_CONFIG_HOME", (at + "/config").c_str(), 1), 0);
  std::filesystem::create_directories(home.Path() / "config");
  for (const Case& c : cases) {
    std::filesystem::remove(home.Path() / "config" / "user-dirs.dirs");
    if (c.dirs != nullptr) {
      testing::WriteFile(home.Path() / "config" / "user-dirs.dirs", c.dirs);
    }
    EXPECT_EQ(DefaultScreenshotFolder(), std::filesystem::path(c.folder)) << (c.dirs ? c.dirs : "");
  }
  ASSERT_EQ(unsetenv("HOME"), 0);
  EXPECT_EQ(DefaultScreenshotFolder(), std::filesystem::path("."));
}

}  // namespace
}  // namespace twig
