#pragma once

#include <string>
#include <string_view>

namespace sellercentre::server {

// The shop's text is GBK; the command line and the JSON view speak UTF-8.
std::string GbkToUtf8(std::string_view gbk);
// Raises std::invalid_argument for text that is not UTF-8 or has no GBK form.
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace sellercentre::server
