/*
 * Writes a roff manual page by walking the declared program. ManualPage passes one stream through
 * the helpers in page order: the head, the sections that come before the options, the program's
 * options, then each named subcommand with its own. Footers are divided on the way: plain
 * paragraphs are written at once, while headed ones come back as finished sections and wait until
 * all options are out. The caller's closing sections end the page.
 */
#include "app/cli/manual_page.hpp"

#include <CLI/App.hpp>
#include <cctype>
#include <sstream>
#include <vector>

#include "app/cli/option_synopsis.hpp"

namespace twig {

namespace {

// Text as roff prints it: a backslash is the escape character, a plain "-" may print as a hyphen
// that cannot be typed back, and a line that starts with a dot or a quote would be a request.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // "--keys" comes out as "\-\-keys". Going character by character keeps the added backslashes
    // from being escaped again.
    out += c == '\\' ? std::string("\\e") : c == '-' ? std::string("\\-") : std::string(1, c);
  }
  // The sequence \& prints nothing but takes the first place on the line, so roff reads the dot or
  // quote after it as text.
  return out.starts_with('.') || out.starts_with('\'') ? "\\&" + out : out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// The name line is lower case after the dash, as in every other manual page.
std::string Lower(std::string text) {
  if (!text.empty()) {
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  }
  return text;
}

std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> paragraphs;
  for (std::size_t start = 0; start < text.size();) {
    // When no blank line is left, find gives npos and the minimum turns it into the end of the
    // text. For "ab\n\ncd" the pieces are 0 to 2 and 4 to 6; start then becomes 8, which ends the
    // loop.
    const std::size_t end = std::min(text.find("\n\n", start), text.size());
    paragraphs.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return paragraphs;
}

constexpr std::size_t kLongestHeading = 24;

// "Exit status: 0 normal end, ..." is headed "Exit status"; a heading is a few plain words.
std::size_t HeadingLength(std::string_view paragraph) {
  const std::size_t colon = paragraph.find(": ");
  const std::string_view heading = paragraph.substr(0, colon);
  // All three conditions are needed: a colon and space, a short heading, and nothing but letters
  // and spaces in it. A sentence that merely contains a colon further on stays a paragraph. The
  // result 0 stands for no heading.
  const bool plain =
      colon != std::string_view::npos && colon <= kLongestHeading &&
      heading.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ") ==
          std::string_view::npos;
  return plain ? colon : 0;
}

void WriteOptions(std::ostream& out, const CLI::App& app) {
  for (const CLI::Option* option : app.get_options()) {
    // .TP sets the next line as a tag and the text after it as the indented body, so the names and
    // value must stay on one line and the description must start a new one.
    out << ".TP\n.B " << Escaped(OptionNames(*option));
    if (option->get_items_expected_max() > 0) {
      out << " \\fI" << Escaped(option->get_type_name()) << "\\fR";
    }
    out << '\n' << Escaped(option->get_description()) << '\n';
  }
}

// The paragraphs without a heading belong where they stand; those with one come after everything.
std::vector<std::string> WriteFooter(std::ostream& out, const CLI::App& app) {
  std::vector<std::string> sections;
  for (const std::string& paragraph : Paragraphs(app.get_footer())) {
    const std::size_t heading = HeadingLength(paragraph);
    if (heading == 0) {
      out << ".PP\n" << Escaped(paragraph) << '\n';
      continue;
    }
    std::ostringstream section;
    // The 2 skips the colon and space: for "Exit status: 0 normal end" the heading is 11
    // characters long and the body starts at 13.
    section << ".SH \"" << Upper(paragraph.substr(0, heading)) << "\"\n"
            << Escaped(paragraph.substr(heading + 2)) << '\n';
    sections.push_back(section.str());
  }
  return sections;
}

void WriteSections(std::ostream& out, const std::vector<ManualSection>& sections) {
  for (const ManualSection& section : sections) {
    out << ".SH \"" << Upper(section.heading) << "\"\n";
    for (const ManualEntry& entry : section.entries) {
      if (entry.term.empty()) {
        out << ".PP\n" << Escaped(entry.text) << '\n';
      } else {
        out << ".TP\n.B " << Escaped(entry.term) << '\n' << Escaped(entry.text) << '\n';
      }
    }
  }
}

// The name line takes the description up to its first colon and space, so "Breed biomorphs: pick a
// parent..." gives "breed biomorphs". A description without one is used whole, because find then
// returns npos. The full description follows under its own heading.
void WriteHead(std::ostream& out, const CLI::App& program, std::string_view version,
               std::string_view date, const std::vector<const CLI::App*>& subcommands) {
  const std::string& name = program.get_name();
  const std::string& description = program.get_description();
  out << ".TH " << Upper(name) << " 1 \"" << date << "\" \"" << name << ' ' << version
      << "\" \"User Commands\"\n.SH NAME\n"
      << name << " \\- " << Escaped(Lower(description.substr(0, description.find(": "))))
      << "\n.SH SYNOPSIS\n.B " << name << "\n[\\fIOPTION\\fR]..." << Operands(program) << "\n";
  for (const CLI::App* sub : subcommands) {
    out << ".br\n.B " << name << ' ' << Escaped(sub->get_name()) << "\n[\\fIOPTION\\fR]..."
        << Escaped(Operands(*sub)) << "\n";
  }
  out << ".SH DESCRIPTION\n" << Escaped(description) << '\n';
}

}  // namespace

std::string ManualPage(const CLI::App& program, std::string_view version, std::string_view date,
                       const ManualSections& sections) {
  const std::vector<const CLI::App*> subcommands =
      program.get_subcommands([](const CLI::App* sub) { return !sub->get_name().empty(); });
  std::ostringstream out;
  WriteHead(out, program, version, date, subcommands);
  WriteSections(out, sections.after_description);
  out << ".SH OPTIONS\n";
  WriteOptions(out, program);
  // Collects the headed paragraphs of the program first and then those of the subcommands, in
  // order, so that none of them comes between two lists of options.
  std::vector<std::string> headed = WriteFooter(out, program);
  for (const CLI::App* sub : subcommands) {
    out << ".SH \"" << Upper(program.get_name() + " " + sub->get_name()) << "\"\n"
        << Escaped(sub->get_description()) << '\n';
    WriteOptions(out, *sub);
    const std::vector<std::string> more = WriteFooter(out, *sub);
    headed.insert(headed.end(), more.begin(), more.end());
  }
  for (const std::string& section : headed) {
    out << section;
  }
  WriteSections(out, sections.at_end);
  return out.str();
}

}  // namespace twig
