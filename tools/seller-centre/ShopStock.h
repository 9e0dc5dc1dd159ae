#pragma once

#include "sellercentre/Shop.h"
#include "tools/seller-centre/ServerOptions.h"

namespace sellercentre::server {

// The shop that the command line describes. Raises std::invalid_argument for an item number
// outside the shop or a remaining time that is not "ID=TIME".
sellercentre::Shop StockShop(const ServerOptions& options);

}  // namespace sellercentre::server
