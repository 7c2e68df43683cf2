/*
 * Takes the time from the machine's local clock and sends printer bytes to standard output.
 */
#include "platform/headless/headless_platform.hpp"

#include "platform/local_clock.hpp"
#include "platform/printer.hpp"

namespace twig {

TimeOfDay HeadlessPlatform::ReadClock() { return LocalTimeOfDay(); }

void HeadlessPlatform::PrinterWrite(std::uint8_t byte) { PrintToStandardOutput(byte); }

}  // namespace twig
