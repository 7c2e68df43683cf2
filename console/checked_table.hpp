#pragma once

#include <array>
#include <cstddef>

#include "console/integer.hpp"
#include "console/runtime_failure.hpp"

namespace twig {

// A table of integers counted from 1 on both indexes. Every access tests both bounds and raises
// "Subscript out of range" outside them; nothing is read or written for such an access.
template <int Rows, int Columns>
class CheckedTable {
 public:
  static constexpr int kRows = Rows;
  static constexpr int kColumns = Columns;

  Integer Get(Integer row, Integer column) const { return cells_[Index(row, column)]; }
  void Set(Integer row, Integer column, Integer value) { cells_[Index(row, column)] = value; }

 private:
  static std::size_t Index(Integer row, Integer column) {
    if (row < 1 || row > Rows || column < 1 || column > Columns) {
      throw RuntimeFailure(FailureKind::SubscriptOutOfRange);
    }
    return static_cast<std::size_t>((row.Value() - 1) * Columns + (column.Value() - 1));
  }

  std::array<Integer, static_cast<std::size_t>(Rows) * Columns> cells_{};
};

}  // namespace twig
