// Writes, from the declaration that --help reads, the manual page ("roff") or the option tables of
// the usage page ("markdown"), or from the window's key table its rows for the usage page
// ("window-keys-markdown") or the page's help ("window-keys-html"), into FILE.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "app/cli/documented_program.hpp"
#include "app/cli/manual_page.hpp"
#include "app/cli/program_manual.hpp"
#include "app/cli/usage_tables.hpp"
#include "app/cli/window_keys_docs.hpp"
#include "formats/whole_file.hpp"
#include "version.hpp"

namespace {

std::string Text(std::string_view kind) {
  if (kind == "window-keys-markdown") {
    return twig::WindowKeysMarkdown();
  }
  if (kind == "window-keys-html") {
    return twig::WindowKeysHtml();
  }
  const twig::DocumentedProgram program;
  return kind == "roff" ? twig::ManualPage(program.App(), twig::kVersion, twig::kReleaseDate,
                                           twig::ProgramManualSections())
                        : twig::UsageTables(program.App());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc == 3 ? argv[1] : "";
  if (kind != "roff" && kind != "markdown" && kind != "window-keys-markdown" &&
      kind != "window-keys-html") {
    std::fputs("usage: twiglings_manual roff|markdown|window-keys-markdown|window-keys-html FILE\n",
               stderr);
    return 2;
  }
  try {
    twig::WriteWholeFile(argv[2], Text(kind), kind == "roff" ? "manual page" : "usage tables");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "twiglings_manual: %s\n", error.what());
    return 2;
  }
  return 0;
}
