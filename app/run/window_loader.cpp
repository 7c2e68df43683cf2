#include "app/run/window_loader.hpp"

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace twig {

namespace {

constexpr const char* kModuleName = "twiglings-window.so";
// Where the module lies from the program's own folder: a build keeps both in one folder, an
// installation puts the module in the program's library folder.
constexpr std::array<const char*, 2> kModuleFolders = {".", "../lib/twiglings/modules"};

[[noreturn]] void ThrowNoWindow(const std::string& reason) {
  throw std::runtime_error("the window cannot be opened (" + reason +
                           "); use --headless to run without a window");
}

std::filesystem::path FindModule() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    ThrowNoWindow("the program cannot find its own folder: " + error.message());
  }
  for (const char* folder : kModuleFolders) {
    std::filesystem::path module = program.parent_path() / folder / kModuleName;
    if (std::filesystem::exists(module, error)) {
      return module;
    }
  }
  ThrowNoWindow(std::string("this installation has no ") + kModuleName);
}

// Loaded once and never unloaded: the window's code runs until the program ends.
OpenWindowEntry* LoadEntry() {
  const std::filesystem::path module = FindModule();
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    ThrowNoWindow(dlerror());
  }
  void* entry = dlsym(handle, kOpenWindowSymbol);
  if (entry == nullptr) {
    ThrowNoWindow(module.string() + " is not the window's module");
  }
  return reinterpret_cast<OpenWindowEntry*>(entry);
}

}  // namespace

std::unique_ptr<WindowPlatform> OpenWindowFromModule(const WindowSettings& settings) {
  static OpenWindowEntry* const open = LoadEntry();
  std::unique_ptr<WindowPlatform> opened;
  open(settings, opened);
  return opened;
}

}  // namespace twig
