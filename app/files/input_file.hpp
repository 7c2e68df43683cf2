#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace twig {

// The most a keys file, a genes file and a lineage read whole may hold: far beyond any session,
// picture or film (a lineage row is under 80 bytes), and small enough that an endless input
// (/dev/zero) is refused long before memory runs short.
constexpr std::size_t kMostKeysFileBytes = std::size_t{16} << 20;
constexpr std::size_t kMostGenesFileBytes = std::size_t{1} << 20;
constexpr std::size_t kMostLineageFileBytes = std::size_t{1} << 20;

// A file the run reads, opened at once; "-" is standard input. `what` names it in messages
// ("keys file"). A folder is refused.
class InputFile {
 public:
  // Throws UsageError for a file that cannot be opened, or a folder.
  InputFile(const std::filesystem::path& path, std::string_view what);
  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&&) = delete;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // A pipe, FIFO, socket or terminal: its text arrives while the program runs.
  bool IsStream() const { return stream_; }
  int Descriptor() const { return descriptor_; }
  // "keys file 'x'", or "standard input".
  const std::string& Name() const { return name_; }

  // Everything in the file. Throws UsageError when it cannot be read or holds more than
  // `most_bytes`.
  std::string ReadWhole(std::size_t most_bytes) const;

 private:
  std::string name_;
  int descriptor_ = -1;
  bool owned_ = false;
  bool stream_ = false;
};

}  // namespace twig
