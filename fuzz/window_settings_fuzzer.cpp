// The window's settings file on any text: nothing, or a place within a display's 16-bit
// coordinates and a size the window can take, that writes back as a line read the same way.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/screen.hpp"
#include "fuzz/fuzz_check.hpp"
#include "platform/sdl/window_geometry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace twig;
  const std::optional<WindowGeometry> geometry =
      ParseWindowGeometry({reinterpret_cast<const char*>(bytes), size});
  if (!geometry) {
    return 0;
  }
  fuzz::Require(geometry->x >= -32767 && geometry->x <= 32767 && geometry->y >= -32767 &&
                    geometry->y <= 32767,
                "the place is within a display's coordinates");
  fuzz::Require(geometry->width >= Screen::kWidth && geometry->height >= Screen::kHeight,
                "the size holds the screen");
  fuzz::Require(ParseWindowGeometry(WindowGeometryText(*geometry)) == geometry,
                "the settings write back as a line that reads the same");
  return 0;
}
