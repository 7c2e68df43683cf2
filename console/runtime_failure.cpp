/*
 * Turns a failure's kind and the place that raised it into what the report shows. A RuntimeFailure
 * fixes both when constructed, so the message and location travel with the exception.
 */
#include "console/runtime_failure.hpp"

#include <cstdio>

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
  // Reached only by a value outside the enumerators.
  return "Overflow";
}

FailureLocation FailureLocation::Of(const SourcePlace& where) {
  // The segment names the source file (a 16-bit FNV-1a fold of its base name), the offset the line.
  std::string_view file = where.file;
  // Dropping the directories gives the same segment wherever the source tree lies.
  if (auto slash = file.find_last_of('/'); slash != std::string_view::npos) {
    file.remove_prefix(slash + 1);
  }
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : file) {
    hash = (hash ^ c) * 16777619u;
  }
  return {static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFFu)),
          static_cast<std::uint16_t>(where.line)};
}

std::string FailureLocation::ToText() const {
  char text[10];
  std::snprintf(text, sizeof text, "%04X:%04X", segment, offset);
  return text;
}

RuntimeFailure::RuntimeFailure(FailureKind kind, SourcePlace where)
    : std::runtime_error(std::string(FailureMessage(kind))),
      kind_(kind),
      location_(FailureLocation::Of(where)) {}

}  // namespace twig
