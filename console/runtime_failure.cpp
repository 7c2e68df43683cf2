/*
 * Turns a failure kind into its message and a source place into two 16-bit hashes. The exception
 * computes both when constructed, so the report needs no source names later. Distinct places can
 * share a hash.
 */
#include "console/runtime_failure.hpp"

#include <cstdio>
#include <string>
#include <string_view>

namespace twig {

std::string_view FailureMessage(FailureKind kind) {
  switch (kind) {
    case FailureKind::SubscriptOutOfRange:
      return "Subscript out of range";
    case FailureKind::Overflow:
      return "Overflow";
    case FailureKind::IllegalFunctionCall:
      return "Illegal function call";
    case FailureKind::DivisionByZero:
      return "Division by zero";
    case FailureKind::Break:
      return "*Break*";
  }
  return "Overflow";
}

namespace {

// A 16-bit FNV-1a fold of the text.
std::uint16_t Fold(std::string_view text) {
  // Unsigned arithmetic wraps modulo 2^32 by design. XORing the halves keeps the influence of all
  // 32 bits: "a" hashes to E40C292C, which folds to CD20.
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : text) {
    hash = (hash ^ c) * 16777619u;
  }
  return static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFFu));
}

}  // namespace

FailureLocation FailureLocation::Of(const SourcePlace& where) {
  // The segment names the source file by its base name, the offset the statement by its
  // function.
  std::string_view file = where.file;
  // Dropping the directories keeps the segment the same wherever the source tree is built.
  if (auto slash = file.find_last_of('/'); slash != std::string_view::npos) {
    file.remove_prefix(slash + 1);
  }
  return {Fold(file), Fold(where.function)};
}

std::string FailureLocation::ToText() const {
  // Nine characters, as in "CD20:0A1F", plus the terminating null.
  char text[10];
  std::snprintf(text, sizeof text, "%04X:%04X", segment, offset);
  return text;
}

RuntimeFailure::RuntimeFailure(FailureKind kind, SourcePlace where)
    : std::runtime_error(std::string(FailureMessage(kind))),
      kind_(kind),
      location_(FailureLocation::Of(where)) {}

}  // namespace twig
