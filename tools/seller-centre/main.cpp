// The loopback seller centre: the maker's site and a seller centre over one shop, on
// 127.0.0.1, for running the program on this machine. The first line on stdout is the port.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

#include "tools/seller-centre/SellerCentreServer.h"
#include "tools/seller-centre/ServerOptions.h"
#include "tools/seller-centre/ShopStock.h"
#include "tools/seller-centre/Utf8.h"

namespace {

// CLI11 names the arguments it did not expect, and one of them may be the password.
int ReportParseError(const CLI::App& app, const CLI::ParseError& error) {
  if (dynamic_cast<const CLI::ExtrasError*>(&error) == nullptr) return app.exit(error);
  std::cerr << "seller-centre: unexpected arguments; see --help\n";
  return error.get_exit_code();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Loopback seller centre: the maker's site and a seller centre over one shop"};
  sellercentre::server::ServerOptions options;
  sellercentre::server::AddOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return ReportParseError(app, error);
  }
  try {
    if (options.password.empty()) throw std::invalid_argument("the password must not be empty");
    sellercentre::server::SellerCentreServer server(
        sellercentre::server::StockShop(options), sellercentre::server::Utf8ToGbk(options.password),
        {std::chrono::milliseconds(options.postDelayMs), options.refusePosts, options.pageHost,
         options.cacheMaxAge < 0 ? std::nullopt
                                 : std::optional(std::chrono::seconds(options.cacheMaxAge))});
    const int port = server.Bind(options.port);
    if (port < 0) {
      std::cerr << "seller-centre: cannot listen on 127.0.0.1:" << options.port << "\n";
      return 1;
    }
    std::cout << port << std::endl;
    return server.Listen() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "seller-centre: " << error.what() << "\n";
    return 2;
  }
}
