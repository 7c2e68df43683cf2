#include "platform/typed_keys.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "formats/key_script.hpp"

namespace twig {
namespace {

std::vector<Key> TakenForPrompts(TypedKeys& typed) {
  std::vector<Key> taken;
  while (const std::optional<Key> key = typed.TakeNext()) {
    taken.push_back(*key);
  }
  return taken;
}

// The window and the page both queue their keys here, so they give them in one order: a break key
// overtakes the keys typed before it, and each kind keeps its own order.
TEST(TypedKeysTest, KeysActingBetweenStatementsGoAheadOfTheOthersInTheirOrder) {
  struct Case {
    const char* typed;
    const char* taken;
  };
  const Case cases[] = {
      {"12{Enter}", "12{Enter}"},
      {"1{Ctrl+Break}2", "{Ctrl+Break}12"},
      {"ab{Ctrl+PrintScreen}c{Ctrl+NumLock}", "{Ctrl+PrintScreen}{Ctrl+NumLock}abc"},
      {"{Ctrl+C}{Ctrl+Break}", "{Ctrl+Break}{Ctrl+C}"},  // Ctrl+C waits for a prompt
  };
  for (const Case& c : cases) {
    TypedKeys typed;
    typed.PushAll(ParseKeyScript(c.typed));
    EXPECT_EQ(TakenForPrompts(typed), ParseKeyScript(c.taken)) << c.typed;
  }
}

// Between statements only a break key is taken; the typed keys wait for their prompt.
TEST(TypedKeysTest, BetweenStatementsOnlyABreakKeyIsTaken) {
  TypedKeys typed;
  typed.PushAll(ParseKeyScript("7{Ctrl+NumLock}8"));
  EXPECT_TRUE(typed.HoldsActing());
  EXPECT_EQ(typed.TakeActing(), Key{KeyCode::CtrlNumLock});
  EXPECT_FALSE(typed.HoldsActing());
  EXPECT_EQ(typed.TakeActing(), std::nullopt);
  EXPECT_TRUE(typed.HoldsWaiting());
  EXPECT_EQ(TakenForPrompts(typed), ParseKeyScript("78"));
  EXPECT_TRUE(typed.Empty());
}

}  // namespace
}  // namespace twig
