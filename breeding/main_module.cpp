#include "breeding/main_module.hpp"

#include <string>

#include "breeding/title.hpp"

namespace twig {

void RunMainModule(Console& console) {
  std::string answer;
  ShowTitle(console);
  AskFirstQuestion(console, answer);
}

}  // namespace twig
