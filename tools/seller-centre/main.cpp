// The loopback seller centre: the maker's site and a seller centre over one shop, on
// 127.0.0.1, for running the program on this machine. The first line on stdout is the port.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <iostream>

#include "SellerCentreServer.h"
#include "ServerOptions.h"
#include "ShopStock.h"
#include "Utf8.h"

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
  ServerOptions options;
  AddOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return ReportParseError(app, error);
  }
  try {
    if (options.password.empty()) throw std::invalid_argument("the password must not be empty");
    SellerCentreServer server(
        StockShop(options), Utf8ToGbk(options.password),
        {std::chrono::milliseconds(options.postDelayMs), options.refusePosts, options.pageHost});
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
