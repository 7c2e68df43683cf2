#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace twig {

// An output that stopped taking writing once the run was under way (disk full, file-size limit,
// closed pipe). Kept apart from usage errors so that a script can tell the two by exit status.
class WriteError : public std::runtime_error {
 public:
  explicit WriteError(const std::string& message, int error_number = 0)
      : std::runtime_error(message), error_number_(error_number) {}
  // The system's reason, or 0; EINTR when a stop signal ended a blocked write.
  int ErrorNumber() const { return error_number_; }

 private:
  int error_number_;
};

// "cannot write PNG file 'x': No space left on device"; `what` names the kind of file.
WriteError CannotWrite(std::string_view what, const std::filesystem::path& path, int error_number);

}  // namespace twig
