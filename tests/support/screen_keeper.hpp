#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_decorator.hpp"
#include "support/row_text.hpp"

namespace twig::testing {

// Keeps a copy of every screen the program shows at a checkpoint, as the trace would.
class ScreenKeeper final : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;

  void Snapshot(const Screen& screen) override {
    screens_.push_back(screen);
    PlatformDecorator::Snapshot(screen);
  }

  // The kept screens whose text row 1 starts with the prompt.
  std::vector<Screen> Asking(std::string_view prompt) const {
    std::vector<Screen> asking;
    for (const Screen& screen : screens_) {
      if (RowText(screen, 1).starts_with(prompt)) {
        asking.push_back(screen);
      }
    }
    return asking;
  }

  // The genes 1 to 8 the magnified view lists on rows 13 to 20, comma-separated.
  static std::string ListedGenes(const Screen& screen) {
    std::string genes;
    for (int row = 13; row <= 20; ++row) {
      const std::string text = RowText(screen, row);
      genes +=
          (genes.empty() ? "" : ",") + std::to_string(std::stoi(text.substr(text.find(':') + 1)));
    }
    return genes;
  }

 private:
  std::vector<Screen> screens_;
};

}  // namespace twig::testing
