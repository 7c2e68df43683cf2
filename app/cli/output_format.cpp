/*
 * Settles which picture format an output takes. OutputFormat deals with streams first, then
 * compares the lower-cased extension with the formats its caller accepts. The match and the
 * refusal's list of endings both read kEndings, so a format's extension is written in one place.
 */
#include "app/cli/output_format.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "app/files/output_file.hpp"
#include "formats/quoted_input.hpp"
#include "formats/usage_error.hpp"

namespace twig {

namespace {

struct Ending {
  PictureFormat format;
  std::string_view extension;
};

constexpr std::array kEndings = {
    Ending{PictureFormat::Png, ".png"},
    Ending{PictureFormat::Pbm, ".pbm"},
    Ending{PictureFormat::Svg, ".svg"},
    Ending{PictureFormat::Gif, ".gif"},
};

// The search result is used without a test for the end, so each PictureFormat needs its row in
// kEndings.
std::string_view ExtensionOf(PictureFormat format) {
  return std::find_if(kEndings.begin(), kEndings.end(),
                      [format](const Ending& ending) { return ending.format == format; })
      ->extension;
}

// ".png, .pbm or .svg"
std::string Listed(std::initializer_list<PictureFormat> accepted) {
  std::string list;
  std::size_t index = 0;
  for (const PictureFormat format : accepted) {
    if (index > 0) {
      list += index + 1 == accepted.size() ? " or " : ", ";
    }
    list += ExtensionOf(format);
    ++index;
  }
  return list;
}

}  // namespace

std::string LowerCaseExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // std::tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // char parameter.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

PictureFormat OutputFormat(const std::filesystem::path& output,
                           std::initializer_list<PictureFormat> accepted,
                           PictureFormat for_a_stream) {
  // This comes before the extension because a stream such as "-" has no ending to match and would
  // be refused below.
  if (IsStreamOutput(output)) {
    return for_a_stream;
  }
  const std::string extension = LowerCaseExtension(output);
  for (const PictureFormat format : accepted) {
    if (ExtensionOf(format) == extension) {
      return format;
    }
  }
  throw UsageError("output " + QuotedPath(output) + " must end in " + Listed(accepted));
}

}  // namespace twig
