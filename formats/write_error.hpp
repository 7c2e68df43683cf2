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
  using std::runtime_error::runtime_error;
};

// "cannot write PNG file 'x': No space left on device"; `what` names the kind of file.
WriteError CannotWrite(std::string_view what, const std::filesystem::path& path, int error_number);

}  // namespace twig
