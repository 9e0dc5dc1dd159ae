#pragma once

#include <httplib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sellercentre/Shop.h"

namespace sellercentre::server {

// Why a request is refused: its HTTP status and a plain-text reason.
struct Refusal {
  int status = 400;
  std::string reason;
};

// The item ids ticked in an item list's form, posted with its event field (such as
// "event_submit_do_promoted") set; or why the post is refused: 400 for a post that is not that
// form's, 404 for an id the shop does not hold.
std::variant<std::vector<std::int64_t>, Refusal> ReadTickedIds(const httplib::Request& request,
                                                               std::string_view eventField,
                                                               const sellercentre::Shop& shop);

}  // namespace sellercentre::server
