#pragma once

#include <httplib.h>

#include <string_view>

namespace sellercentre::server {

// The fields of an application/x-www-form-urlencoded body ("a=1&b=x%2Fy+z"), added to params.
// The list posts read their bodies themselves: the HTTP library parses a form body only up to
// a size fixed when it was built, far below a post of every row of a long list.
void AddFormFields(std::string_view body, httplib::Params& params);

}  // namespace sellercentre::server
