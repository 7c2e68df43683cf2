#pragma once

#include <stdexcept>

namespace twig {

// A command line or an input file that cannot be used: one line on stderr and exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace twig
