/*
 * Builds the exception for a failed write, with strerror's text in the message and the number kept
 * for ErrorNumber().
 */
#include "formats/write_error.hpp"

#include <cstring>

#include "formats/quoted_input.hpp"

namespace twig {

WriteError CannotWrite(std::string_view what, const std::filesystem::path& path, int error_number) {
  return WriteError("cannot write " + std::string(what) + " " + QuotedPath(path) + ": " +
                        std::strerror(error_number),
                    error_number);
}

}  // namespace twig
