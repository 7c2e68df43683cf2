// Writes, from the declaration that --help reads, the manual page ("roff") or the option tables of
// the usage page ("markdown") into FILE.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "app/documented_program.hpp"
#include "app/manual_page.hpp"
#include "app/program_manual.hpp"
#include "app/usage_tables.hpp"
#include "formats/whole_file.hpp"
#include "version.hpp"

int main(int argc, char** argv) {
  const std::string_view kind = argc == 3 ? argv[1] : "";
  if (kind != "roff" && kind != "markdown") {
    std::fputs("usage: twiglings_manual roff|markdown FILE\n", stderr);
    return 2;
  }
  try {
    const twig::DocumentedProgram program;
    const std::string text =
        kind == "roff" ? twig::ManualPage(program.App(), twig::kVersion, twig::kReleaseDate,
                                          twig::ProgramManualSections())
                       : twig::UsageTables(program.App());
    twig::WriteWholeFile(argv[2], text, kind == "roff" ? "manual page" : "usage tables");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "twiglings_manual: %s\n", error.what());
    return 2;
  }
  return 0;
}
