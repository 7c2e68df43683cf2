#pragma once

#include <cstdint>

#include "platform/platform_decorator.hpp"

namespace twig {

// Drops what the program sends to the printer: the tools that replay a session to look at it
// print nothing.
class QuietPrinter final : public PlatformDecorator {
 public:
  using PlatformDecorator::PlatformDecorator;
  void PrinterWrite(std::uint8_t /*byte*/) override {}
};

}  // namespace twig
