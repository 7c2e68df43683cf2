/*
 * Encodes two-colour frames as a GIF in memory through giflib, which hands its output to Append.
 * The constructor writes the header, the colours and the loop extension, each AddFrame a timing
 * block and an image, and Finish closes the encoder and gives the bytes away. Errors from giflib
 * become exceptions in Fail.
 */
#include "formats/gif_animation.hpp"

#include <gif_lib.h>

#include <stdexcept>
#include <vector>

namespace twig {

namespace {

// The GIF pixel aspect is (byte + 15) / 64 of width to height: 12 gives 27 / 64, within 2 % of
// the display's 5 / 12.
constexpr GifByteType kDisplayAspectByte = 12;
// Positions in the constructor's colour map, black first and white second; the two must stay in
// step.
constexpr int kColourIndexDark = 0;
constexpr int kColourIndexLit = 1;

[[noreturn]] void Fail(int error) {
  throw std::runtime_error(std::string("cannot encode GIF: ") + GifErrorString(error));
}

// giflib takes any count other than the one it asked for as a failed write.
int Append(GifFileType* gif, const GifByteType* bytes, int count) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
  return count;
}

// The Netscape application extension that makes viewers play the frames again and again.
void PutEndlessLoop(GifFileType* gif) {
  static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  // Sub-block number 1, then the loop count in two bytes, low byte first; a count of 0 means
  // without end.
  static const GifByteType kLoopForever[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, sizeof kApplication, kApplication) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif) == GIF_ERROR) {
    Fail(gif->Error);
  }
}

}  // namespace

struct GifAnimation::Encoder {
  GifFileType* gif = nullptr;

  // Closes an encoder that Finish never reached, or one left behind by a throwing constructor. The
  // error is dropped because a destructor must not throw.
  ~Encoder() {
    if (gif != nullptr) {
      int ignored = 0;
      EGifCloseFile(gif, &ignored);
    }
  }
};

GifAnimation::GifAnimation(int width, int height, const GifOptions& options)
    : encoder_(std::make_unique<Encoder>()),
      width_(width * options.scale_x),
      height_(height * options.scale_y),
      options_(options) {
  int error = 0;
  encoder_->gif = EGifOpen(&bytes_, Append, &error);
  if (encoder_->gif == nullptr) {
    Fail(error);
  }
  GifFileType* gif = encoder_->gif;
  // Extension blocks, used here for looping and frame timing, belong to GIF89a.
  EGifSetGifVersion(gif, true);
  gif->AspectByte = options.physical_aspect ? kDisplayAspectByte : 0;
  const GifColorType colours[] = {{0, 0, 0}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(2, colours);
  const int put = EGifPutScreenDesc(gif, width_, height_, 1, kColourIndexDark, map);
  // giflib keeps a copy of the map, so ours is freed before the result is checked and does not
  // leak when Fail throws.
  GifFreeMapObject(map);
  if (put == GIF_ERROR) {
    Fail(gif->Error);
  }
  PutEndlessLoop(gif);
}

GifAnimation::~GifAnimation() = default;

void GifAnimation::AddFrame(const Bitmap& frame) {
  GifFileType* gif = encoder_->gif;
  // A frame covers the whole picture, so the one before it can be left in place.
  const GraphicsControlBlock timing{DISPOSE_DO_NOT, false, options_.frame_centiseconds,
                                    NO_TRANSPARENT_COLOR};
  GifByteType extension[4];
  const auto length = static_cast<int>(EGifGCBToExtension(&timing, extension));
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_ERROR ||
      EGifPutImageDesc(gif, 0, 0, width_, height_, false, nullptr) == GIF_ERROR) {
    Fail(gif->Error);
  }
  // Each row of the frame is worked out once and put as often as it is repeated down.
  std::vector<GifPixelType> line(static_cast<std::size_t>(width_));
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < width_; ++x) {
      // With scale_x 2, columns 0 and 1 both come from pixel 0, and columns 2 and 3 from pixel 1.
      line[x] = frame.Pixel(x / options_.scale_x, y) ? kColourIndexLit : kColourIndexDark;
    }
    for (int copy = 0; copy < options_.scale_y; ++copy) {
      if (EGifPutLine(gif, line.data(), width_) == GIF_ERROR) {
        Fail(gif->Error);
      }
    }
  }
}

std::string GifAnimation::Finish() {
  int error = 0;
  GifFileType* gif = encoder_->gif;
  // Cleared before the close, so that the Encoder's destructor does not close it a second time,
  // even when Fail throws.
  encoder_->gif = nullptr;
  if (EGifCloseFile(gif, &error) == GIF_ERROR) {
    Fail(error);
  }
  // Taken only after the close, which writes the end of the file into bytes_.
  return std::move(bytes_);
}

}  // namespace twig
