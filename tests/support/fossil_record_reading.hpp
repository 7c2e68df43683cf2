#pragma once

#include <regex>
#include <string>
#include <vector>

#include "console/font8x8.hpp"
#include "support/pictures.hpp"

namespace twig::testing {

// The fossil record's layout as a reader of its pictures finds it.
inline constexpr int kRecordCellWidth = 80;
inline constexpr int kRecordCellHeight = 100;
inline constexpr int kRecordColumnPitch = 84;
inline constexpr int kRecordRowPitch = 126;
inline constexpr int kRecordFirstCellX = 50;  // the label column and half a gap
inline constexpr int kRecordFirstCellY = 2;

// Each cell's genes 1..8 per row of the record (row 0 the starting biomorph), from the SVG's
// hover titles.
inline std::vector<std::vector<std::string>> GenesInSvg(const std::string& svg) {
  std::vector<std::vector<std::string>> rows;
  const std::regex title(R"re(data-title="individual (\d+): ([-0-9, ]+)")re");
  for (auto match = std::sregex_iterator(svg.begin(), svg.end(), title);
       match != std::sregex_iterator(); ++match) {
    if ((*match)[1] == "1") {
      rows.emplace_back();
    }
    rows.back().push_back(std::regex_replace((*match)[2].str(), std::regex(" "), ""));
  }
  return rows;
}

// The text written in the program's font in `slots` glyph places from (left, top), read back
// glyph by glyph and trimmed; '?' where no glyph matches.
inline std::string TextAt(const Picture& picture, int left, int top, int slots) {
  std::string text;
  for (int slot = 0; slot < slots; ++slot) {
    char found = '?';
    for (int character = 32; character < 127 && found == '?'; ++character) {
      bool same = true;
      for (int line = 0; line < 8 && same; ++line) {
        for (int column = 0; column < 8 && same; ++column) {
          same = picture.Lit(left + slot * 8 + column, top + line) ==
                 ((kFont8x8[character][line] & (0x80 >> column)) != 0);
        }
      }
      found = same ? static_cast<char>(character) : '?';
    }
    text += found;
  }
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace twig::testing
