#pragma once

#include "sellercentre/Page.h"

// The site model's pages and site, under the names the simulation's sources use.
namespace platform::sim {

using sellercentre::Page;
using sellercentre::PageElement;
using sellercentre::Site;

}  // namespace platform::sim
