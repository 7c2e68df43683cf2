#include "app/output_file.hpp"

#include <string>
#include <system_error>

#include "app/command_line.hpp"

namespace twig {

namespace {

[[noreturn]] void RefuseOutput(const std::filesystem::path& path, std::string_view what) {
  throw UsageError("cannot write " + std::string(what) + " '" + path.string() + "'");
}

}  // namespace

std::ofstream OpenOutputFile(const std::filesystem::path& path, std::ios::openmode mode,
                             std::string_view what) {
  std::ofstream file(path, mode | std::ios::out | std::ios::binary);
  if (!file) {
    RefuseOutput(path, what);
  }
  return file;
}

void CheckWritable(const std::filesystem::path& path, std::string_view what) {
  std::error_code ignored;
  const bool existed = std::filesystem::exists(path, ignored);
  // Appending leaves an existing file as it was.
  OpenOutputFile(path, std::ios::app, what).close();
  if (!existed) {
    std::filesystem::remove(path, ignored);
  }
}

}  // namespace twig
