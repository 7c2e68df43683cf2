/*
 * Renders the kWindowKeys table twice, as a Markdown table and as an HTML definition list. A row's
 * details are already Markdown, so the first copies them as they stand, while the second passes
 * them through AsHtml.
 */
#include "app/cli/window_keys_docs.hpp"

#include <string_view>

#include "platform/window_keys.hpp"

namespace twig {

namespace {

// The usage page's words in HTML: `code` spans become <code>, and markup characters are escaped.
std::string AsHtml(std::string_view text) {
  std::string out;
  // Each backtick flips this, so "`F1` help" gives "<code>F1</code> help"; an unpaired backtick
  // would leave the element open.
  bool in_code = false;
  for (const char c : text) {
    switch (c) {
      case '`':
        out += in_code ? "</code>" : "<code>";
        in_code = !in_code;
        break;
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string WindowKeysMarkdown() {
  std::string out = "| Key | What the window does |\n|---|---|\n";
  for (const WindowKey& row : kWindowKeys) {
    if (!row.details.empty()) {
      out.append("| ").append(row.keys).append(" | ").append(row.details).append(" |\n");
    }
  }
  return out;
}

std::string WindowKeysHtml() {
  std::string out = "      <dl id=\"window-keys\">\n";
  for (const WindowKey& row : kWindowKeys) {
    // The row is chosen by page_keys but explained by details, so a key shared with the page needs
    // both filled in.
    if (!row.page_keys.empty()) {
      out.append("        <dt>").append(AsHtml(row.page_keys)).append("</dt>\n");
      out.append("        <dd>").append(AsHtml(row.details)).append("</dd>\n");
    }
  }
  return out + "      </dl>\n";
}

}  // namespace twig
