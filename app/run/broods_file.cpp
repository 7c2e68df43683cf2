#include "app/run/broods_file.hpp"

#include <string>

namespace twig {

BroodsFile::BroodsFile(const std::filesystem::path& path)
    : file_(path, OutputFile::Start::AfterWhatIsThere, "broods file"),
      rows_([this](const std::string& line) { file_.Write(line + '\n'); }) {
  if (file_.EndsMidLine()) {
    file_.Write("\n");
  }
  if (file_.HoldsNothing()) {
    file_.Write(std::string(BroodRows::kHeader) + '\n');
  }
}

}  // namespace twig
