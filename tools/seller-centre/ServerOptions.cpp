/*
 * Registers the command line's options on app, writing each one into its field of options. A value
 * outside a checked range makes parsing fail before the server starts, and an option left out
 * keeps the field's default.
 */
#include "tools/seller-centre/ServerOptions.h"

namespace sellercentre::server {

void AddOptions(CLI::App& app, ServerOptions& options) {
  app.add_option("--port", options.port, "Port on 127.0.0.1; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  // Required, so a missing password fails parsing; an empty one passes here and is refused in
  // main.
  app.add_option("--password", options.password, "The seller's password")->required();
  app.add_option("--items", options.items, "Items on sale, numbered from 1")
      ->check(CLI::Range(0, kMostItems))
      ->capture_default_str();
  app.add_option("--slots", options.slots, "Showcase slots of the shop")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app.add_option("--rows-per-page", options.rowsPerPage, "Rows of an items-on-sale page")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  // Comma-separated, so "--promoted 1,2,3" fills in three ids; whether each is an item is checked
  // only when the shop is stocked.
  app.add_option("--promoted", options.promoted, "Items recommended at the start, e.g. 1,2,3")
      ->delimiter(',');
  app.add_option("--remaining", options.remaining,
                 "Remaining listing time of an item, ID=TIME, e.g. 3=6天2时0分 (default 1天0时0分)")
      ->delimiter(',');
  app.add_option("--edition", options.edition, "Edition that the maker's notice names")
      ->capture_default_str();
  app.add_option("--post-delay", options.postDelayMs,
                 "Milliseconds before a list post is applied and answered")
      ->check(CLI::Range(0, 60000))
      ->capture_default_str();
  app.add_flag("--refuse-posts", options.refusePosts,
               "Answer every list post with 403 and change nothing");
  app.add_option("--page-host", options.pageHost,
                 "host:port that the pages' addresses name (default: where it listens)");
  // Left out, the field keeps its default below 0, which main turns into no caching headers; 0 is
  // accepted and sends max-age=0.
  app.add_option("--cache-max-age", options.cacheMaxAge,
                 "Seconds for which browsers may keep the GET pages (Cache-Control max-age, with "
                 "an ETag that a 304 revalidates; the seller's pages private, varying with the "
                 "cookie); default: no caching headers")
      ->check(CLI::Range(0, 365 * 24 * 3600));
}

}  // namespace sellercentre::server
