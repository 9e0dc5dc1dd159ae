/*
 * Checks the dispatcher's two text helpers: the title taken from the program's file name, and the
 * full stop that may close error box text.
 */
#include <gtest/gtest.h>

#include "showcase/EventDispatcher.h"
#include "text/Gbk.h"

namespace showcase {
namespace {

using text::Utf16ToGbk;

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopWithLaterLettersLowered) {
  EXPECT_EQ(ApplicationTitle("showcase"), "showcase");
  EXPECT_EQ(ApplicationTitle("SHOWCASE.EXE"), "Showcase");
  EXPECT_EQ(ApplicationTitle("My.Tool.exe"), "My");
  EXPECT_EQ(ApplicationTitle(""), "");
  // The trail byte of a GBK character (here 0x5A, 'Z') is not a letter to lower.
  const std::string chinese = std::string("\x81\x5A", 2);
  EXPECT_EQ(ApplicationTitle(chinese + "AB"), chinese + "ab");
}

// A stop is added only when the last byte sorts after '.' (0x2E). '!' (0x21) and '-' (0x2D) sort
// before it, while '/' (0x2F) and the last byte of 失败 sort after it.
TEST(ErrorBoxText, AddsAFullStopWhenTheLastCharacterSortsAfterIt) {
  EXPECT_EQ(ErrorBoxText("'x' is not a valid integer value"), "'x' is not a valid integer value.");
  EXPECT_EQ(ErrorBoxText("done."), "done.");
  EXPECT_EQ(ErrorBoxText("really!"), "really!") << "'!' sorts before '.'";
  EXPECT_EQ(ErrorBoxText("a-"), "a-");
  EXPECT_EQ(ErrorBoxText("a/"), "a/.");
  EXPECT_EQ(ErrorBoxText(""), "");
  EXPECT_EQ(ErrorBoxText(Utf16ToGbk(u"失败")), Utf16ToGbk(u"失败") + ".");
}

}  // namespace
}  // namespace showcase
