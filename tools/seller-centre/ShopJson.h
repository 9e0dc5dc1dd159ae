#pragma once

#include <string>

#include "sellercentre/Shop.h"

namespace sellercentre::server {

// The shop as JSON, for tests and for a look at what a cycle changed: its items (id, title,
// promoted, remainingTime; text in UTF-8), the showcase slots in total and in use.
std::string ShopJson(const sellercentre::Shop& shop);

}  // namespace sellercentre::server
