/*
 * Recognises output names that stand for an open descriptor, by exact match or by the number after
 * a folder prefix; any other name gives nullopt.
 */
#include "formats/descriptor_name.hpp"

#include <charconv>
#include <string>
#include <string_view>

namespace twig {

namespace {

std::optional<int> NumberAfter(std::string_view name, std::string_view folder) {
  if (!name.starts_with(folder) || name.size() == folder.size()) {
    return std::nullopt;
  }
  name.remove_prefix(folder.size());
  int descriptor = 0;
  const auto [stop, error] = std::from_chars(name.data(), name.data() + name.size(), descriptor);
  // The whole rest must be a number: "3x" stops early, "-1" parses but is negative, and one too
  // large for int sets error.
  if (error != std::errc{} || stop != name.data() + name.size() || descriptor < 0) {
    return std::nullopt;
  }
  return descriptor;
}

}  // namespace

std::optional<int> OutputDescriptorNamed(const std::filesystem::path& path) {
  const std::string& name = path.native();
  if (name == "-" || name == "/dev/stdout") {
    return 1;
  }
  if (name == "/dev/stderr") {
    return 2;
  }
  if (const std::optional<int> descriptor = NumberAfter(name, "/dev/fd/")) {
    return descriptor;
  }
  return NumberAfter(name, "/proc/self/fd/");
}

}  // namespace twig
