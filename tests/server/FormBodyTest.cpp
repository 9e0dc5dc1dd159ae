/*
 * Checks that AddFormFields splits a form body on & and =, turns + into a space and decodes %XX
 * escapes. Malformed escapes are kept as written, empty names, empty values and repeated names are
 * all kept, and an empty body adds nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/seller-centre/FormBody.h"

namespace sellercentre::server {
namespace {

TEST(FormBody, FieldsAreSplitAndDecodedAsABrowserEncodesThem) {
  const struct {
    const char* body;
    std::vector<std::pair<std::string, std::string>> fields;
  } cases[] = {
      {"action=goods%2Fgoods_item_action&a=1", {{"a", "1"}, {"action", "goods/goods_item_action"}}},
      {"t=a+b%20c", {{"t", "a b c"}}},
      {"t=%B1%A6", {{"t", "\xB1\xA6"}}},
      {"t=100%&u=%4", {{"t", "100%"}, {"u", "%4"}}},
      {"t=%zz1", {{"t", "%zz1"}}},
      {"empty=&bare&&=v", {{"", "v"}, {"bare", ""}, {"empty", ""}}},
      {"s=1&s=2&s=3", {{"s", "1"}, {"s", "2"}, {"s", "3"}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    httplib::Params params;
    AddFormFields(c.body, params);
    // The expected lists are in key order because httplib::Params is a multimap, which sorts keys
    // but keeps repeated keys in the order they were added.
    const std::vector<std::pair<std::string, std::string>> fields(params.begin(), params.end());
    EXPECT_EQ(fields, c.fields) << c.body;
  }
}

}  // namespace
}  // namespace sellercentre::server
