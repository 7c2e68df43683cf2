/*
 * Moves values between the program's memory and Module.page, the page's side of the bridge.
 * Pointers reach the EM_JS functions as byte offsets into that memory, and apart from the shared
 * flag they copy what is pointed to before returning, so callers may pass local buffers. Strings
 * come back in memory that JavaScript allocates, which TakeString copies and frees. Only numbers
 * and pointers cross, so absence is coded as a null pointer, individual 0 or a negative clock, and
 * the C++ functions translate between these codes and optionals.
 */
#include "web/page_bridge.hpp"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "console/code_page_437.hpp"
#include "console/utf8.hpp"
#include "formats/cursor_look.hpp"
#include "formats/key_script.hpp"
#include "formats/screen_image.hpp"

namespace {

// clang-format off
EM_JS(void, JsShowScreen, (const std::uint8_t* bits, int size, int ink, int graphics, int row,
                          int column, int cursorRows, int blinks, const char* text, int picking,
                          int kept), {
  Module.page.showScreen({
    bits: HEAPU8.slice(bits, bits + size), ink, graphics: graphics !== 0, row, column, cursorRows,
    blinks: blinks !== 0,
    text: text === 0 ? null : UTF8ToString(text), picking: picking !== 0, kept: kept !== 0,
  });
});
EM_JS(void, JsTellWaiting, (), { Module.page.tellWaiting(); });
// Returns 0 when nothing is there, 1 for keys (in *keys, to be freed), 2 for a tap at (*x, *y), 3
// for a long press there, 4 for a look there, 5 for a move to generation *x.
EM_JS(int, JsTakeInput, (char** keys, int* x, int* y), {
  const input = Module.page.takeInput();
  if (input === null) {
    return 0;
  }
  if (input.keys !== undefined) {
    // HEAP32 is indexed in 4-byte elements, so the byte address is shifted by 2: address 1024 is
    // element 256. The caller owns the new string.
    HEAP32[keys >> 2] = allocateUTF8(input.keys);
    return 1;
  }
  HEAP32[x >> 2] = input.x;
  HEAP32[y >> 2] = input.y;
  return input.goTo ? 5 : input.look ? 4 : input.long ? 3 : 2;
});
EM_JS(void, JsWaitForInput, (int milliseconds), { Module.page.waitForInput(milliseconds); });
EM_JS(void, JsSleep, (int milliseconds), { Module.page.sleep(milliseconds); });
// Hundredths of a second since local midnight: 12:34:56.789 gives 45296 seconds, then 4529678.
// FromHundredths undoes this.
EM_JS(int, JsTimeOfDay, (), {
  const now = new Date();
  const seconds = (now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds();
  return seconds * 100 + Math.floor(now.getMilliseconds() / 10);
});
EM_JS(void, JsBell, (), { Module.page.post({ type: 'bell' }); });
// Hands over the whole memory with the flag's offset in it, so the flag can be raised without a
// call into the program. The names are split at blanks, so no key's notation may hold one.
EM_JS(void, JsShareAttention, (const void* flag, const char* break_keys, int length), {
  Module.page.shareAttention(HEAPU8.buffer, flag, UTF8ToString(break_keys, length).split(' '));
});
// The subarray is only a view of the program's memory; Array.from copies it, so the message
// doesn't depend on the caller's array.
EM_JS(void, JsParentChosen, (const int* genes, int count), {
  Module.page.post({ type: 'parent', genes: Array.from(HEAP32.subarray(genes >> 2, (genes >> 2) + count)) });
});
EM_JS(void, JsTellBrood, (const char* json, int length), {
  const brood = JSON.parse(UTF8ToString(json, length));
  brood.type = 'brood';
  Module.page.post(brood);
});
EM_JS(void, JsTellPlace, (int individual), {
  Module.page.post({ type: 'place', individual: individual === 0 ? null : individual });
});
EM_JS(int, JsFixedClock, (), { return Module.page.settings.clock; });
EM_JS(char*, JsScriptedKeys, (), { return allocateUTF8(Module.page.settings.keys); });
// A null pointer stands for no genes given, which keeps that case apart from an empty string.
EM_JS(char*, JsStartingGenes, (), {
  const genes = Module.page.settings.genes;
  return genes === null ? 0 : allocateUTF8(genes);
});
EM_JS(int, JsWantsTrace, (), { return Module.page.settings.trace ? 1 : 0; });
EM_JS(char*, JsOpenedSession, (), {
  const session = Module.page.settings.session;
  return session === undefined || session === null ? 0 : allocateUTF8(session);
});
EM_JS(int, JsWantsWatch, (), { return Module.page.settings.watch ? 1 : 0; });
EM_JS(void, JsStartKeptSession, (const char* text, int length, int generations), {
  Module.page.post({ type: 'keptSessionStarted', text: UTF8ToString(text, length), generations });
});
EM_JS(void, JsKeep, (const char* piece, int length), {
  Module.page.post({ type: 'keptPiece', piece: UTF8ToString(piece, length) });
});
EM_JS(void, JsKeptGenerations, (int generations), {
  Module.page.post({ type: 'keptGenerations', generations });
});
EM_JS(void, JsReportProblem, (const char* text, int length), {
  Module.page.post({ type: 'problem', text: UTF8ToString(text, length) });
});
EM_JS(void, JsSessionEnded, (), { Module.page.sessionEnded(); });
// clang-format on

std::string TakeString(char* text) {
  // The pointer must not be null; settings that may be missing go through TakeStringIfAny. The
  // copy comes before the free, which releases what allocateUTF8 took.
  std::string taken(text);
  std::free(text);
  return taken;
}

// A setting the page may leave out: none for a null pointer.
std::optional<std::string> TakeStringIfAny(char* text) {
  if (text == nullptr) {
    return std::nullopt;
  }
  return TakeString(text);
}

twig::TimeOfDay FromHundredths(int hundredths) {
  // For 4529678: 12 hours, 754 minutes % 60 = 34, 45296 seconds % 60 = 56, and 78 hundredths.
  return {hundredths / 360000, hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100};
}

// The rows as the page's screen reader mirror reads them, one line each.
std::string TextOf(const twig::Screen& screen) {
  std::string text;
  for (int row = 1; row <= twig::Screen::kRows; ++row) {
    for (int column = 1; column <= twig::Screen::kColumns; ++column) {
      // One cell may take several bytes in UTF-8, so a column is not a byte offset into the text.
      twig::AppendUtf8(text, twig::Cp437ToUnicode(screen.Cell(row, column)));
    }
    text += '\n';
  }
  return text;
}

// A JSON array of the values, each written by `write`.
template <typename Values, typename Write>
std::string JsonArray(const Values& values, Write write) {
  std::string json = "[";
  for (const auto& value : values) {
    // A size of 1 means only the bracket is there, so the first value gets no comma: "[", "[3",
    // "[3,5". No values give "[]".
    json += (json.size() == 1 ? "" : ",") + write(value);
  }
  return json + "]";
}

std::string JsonOfGenes(const twig::GeneSet& genes) {
  return JsonArray(genes, [](twig::Integer gene) { return std::to_string(gene.Value()); });
}

// The gene lines hold digits, blanks, signs, colons and marks only, so quoting them is enough.
std::string JsonOfLines(const std::vector<std::string>& lines) {
  return JsonArray(lines, [](const std::string& line) { return '"' + line + '"'; });
}

}  // namespace

namespace twig {

void ShowOnPage(const Screen& screen, ShowingAs as) {
  const std::vector<std::uint8_t> bits = PackedPixelsOn(screen);
  const CursorPlace cursor = screen.Cursor();
  const CursorLook look = CursorLookOf(screen);
  // Without text the page gets null, not an empty string, so it can tell a frame that leaves the
  // text out.
  const std::string text = as.with_text ? TextOf(screen) : std::string();
  // A cursor column beyond the last one is sent as the last, so the page never gets a column
  // outside the screen's width.
  JsShowScreen(bits.data(), static_cast<int>(bits.size()), InkOf(screen),
               screen.Mode() == ScreenMode::Graphics ? 1 : 0, cursor.row,
               std::min(cursor.column, Screen::kColumns), look.rows, look.blinks ? 1 : 0,
               as.with_text ? text.c_str() : nullptr, as.picking ? 1 : 0, as.kept ? 1 : 0);
}

void TellPageWaiting() { JsTellWaiting(); }

std::optional<PageInput> TakePageInput() {
  char* keys = nullptr;
  PageInput input;
  // The coordinates are written straight into the result. Code 2, a plain tap, falls to the
  // default case and keeps the defaults: choose, no look.
  switch (JsTakeInput(&keys, &input.x, &input.y)) {
    case 0:
      return std::nullopt;
    case 1:
      input.keys = TakeString(keys);
      return input;
    case 3:
      input.way = PickWay::ViewAlone;
      return input;
    case 4:
      input.look = true;
      return input;
    case 5:
      // For a move, x carries the generation and not a pixel.
      input.go_to = input.x;
      return input;
    default:
      return input;
  }
}

// A negative time means no limit.
void WaitForPageInput() { JsWaitForInput(-1); }

void WaitForPageInputWithin(int milliseconds) { JsWaitForInput(milliseconds); }

void SleepOnPage(int milliseconds) { JsSleep(milliseconds); }

TimeOfDay PageTimeOfDay() { return FromHundredths(JsTimeOfDay()); }

void RingPageBell() { JsBell(); }

// The page raises the flag itself for a key that acts between statements, which it knows by the
// keys' notation, as the core names them.
void ShareAttentionWithPage(const std::atomic<bool>& flag) {
  std::string break_keys;
  for (const KeyCode code : kKeysActingBetweenStatements) {
    break_keys += (break_keys.empty() ? "" : " ") + FormatKey(Key{code});
  }
  // The page keeps the flag's address after this call, so the flag must outlive the page's use of
  // it.
  JsShareAttention(&flag, break_keys.data(), static_cast<int>(break_keys.size()));
}

void TellPageParentChosen(const GeneTable& genes) {
  std::array<int, 8> chosen{};
  for (int gene = 1; gene <= 8; ++gene) {
    // Genes count from 1 and the array from 0; the parent is read from row 1 of the table.
    chosen[static_cast<std::size_t>(gene - 1)] = genes.Get(1, gene).Value();
  }
  JsParentChosen(chosen.data(), static_cast<int>(chosen.size()));
}

void TellPageBrood(const BroodGenes& brood) {
  std::vector<int> individuals(brood.individuals.size());
  for (std::size_t row = 0; row < individuals.size(); ++row) {
    // GeneLines takes an individual's number, not its genes, so the numbers 1, 2, 3 and so on are
    // listed for JsonArray to walk in the same order as the individuals.
    individuals[row] = static_cast<int>(row) + 1;
  }
  // Holds is asked before alone is dereferenced, and null is written when it says no.
  const std::string json =
      R"({"individuals":)" + JsonArray(brood.individuals, JsonOfGenes) + R"(,"lines":)" +
      JsonArray(individuals,
                [&brood](int individual) { return JsonOfLines(GeneLines(brood, individual)); }) +
      R"(,"places":)" +
      JsonArray(brood.places,
                [](const BroodGenes::Place& place) {
                  return "[" + std::to_string(place.x) + "," + std::to_string(place.y) + "]";
                }) +
      R"(,"alone":)" + (brood.Holds(brood.alone) ? std::to_string(*brood.alone) : "null") +
      R"(,"parent":)" + JsonOfGenes(brood.parent) + R"(,"kept":)" +
      JsonOfGenes(KeptIndividual(brood, std::nullopt)) + R"(,"generation":)" +
      std::to_string(brood.generation) + "}";
  JsTellBrood(json.data(), static_cast<int>(json.size()));
}

// Individuals count from 1, which leaves 0 free to mean none; JsTellPlace turns it into null.
void TellPagePlace(std::optional<int> individual) { JsTellPlace(individual.value_or(0)); }

std::optional<TimeOfDay> PageFixedClock() {
  const int hundredths = JsFixedClock();
  // Only negative values mean no fixed clock: 0 is midnight, a valid time to stop at.
  if (hundredths < 0) {
    return std::nullopt;
  }
  return FromHundredths(hundredths);
}

// Unlike the starting genes, this setting must be a string, since TakeString takes no null; no
// scripted keys must come as an empty one.
std::string PageScriptedKeys() { return TakeString(JsScriptedKeys()); }

std::optional<std::string> PageStartingGenes() { return TakeStringIfAny(JsStartingGenes()); }

bool PageWantsTrace() { return JsWantsTrace() != 0; }

std::optional<std::string> PageOpenedSession() { return TakeStringIfAny(JsOpenedSession()); }

bool PageWantsWatch() { return JsWantsWatch() != 0; }

// A string_view need not end in a zero byte, so the length goes along to bound the reading.
void StartKeptSessionOnPage(std::string_view text, int generations) {
  JsStartKeptSession(text.data(), static_cast<int>(text.size()), generations);
}

void KeepOnPage(std::string_view piece) { JsKeep(piece.data(), static_cast<int>(piece.size())); }

void TellPageKeptGenerations(int generations) { JsKeptGenerations(generations); }

void ReportProblemOnPage(std::string_view problem) {
  JsReportProblem(problem.data(), static_cast<int>(problem.size()));
}

void TellPageSessionEnded() { JsSessionEnded(); }

}  // namespace twig
