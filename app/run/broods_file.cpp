/*
 * Opens the file to add to, and sends each line that rows_ makes to lines_ through this object,
 * which must therefore stay where it was built.
 */
#include "app/run/broods_file.hpp"

#include <string>

namespace twig {

BroodsFile::BroodsFile(const std::filesystem::path& path)
    : lines_(OutputFile(path, OutputFile::Start::AfterWhatIsThere, "broods file"),
             BroodRows::kHeader),
      rows_([this](const std::string& line) { lines_.Write(line); }) {}

}  // namespace twig
