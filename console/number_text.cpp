/*
 * Turns an integer into padded decimal text: 7 becomes " 7 ", -12 becomes "-12 ".
 */
#include "console/number_text.hpp"

#include <cstdlib>

namespace twig {

std::string NumberText(Integer value) {
  const int number = value.Value();
  std::string text(1, number < 0 ? '-' : ' ');
  text += std::to_string(std::abs(number));
  text += ' ';
  return text;
}

}  // namespace twig
