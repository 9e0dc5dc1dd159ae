#pragma once

#include "ServerOptions.h"
#include "sellercentre/Shop.h"

// The shop that the command line describes. Raises std::invalid_argument for an item number
// outside the shop or a remaining time that is not "ID=TIME".
sellercentre::Shop StockShop(const ServerOptions& options);
