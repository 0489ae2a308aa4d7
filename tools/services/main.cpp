// emberline-services stands in for the game's web services. Its first line of output is its address.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "services/services.h"
#include "services/site.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  // Found from the executable's own place, so the default doesn't depend on the working directory.
  // The --setup option replaces it.
  std::string setup =
      (fs::read_symlink("/proc/self/exe").parent_path() / EMBERLINE_CONTENT_DIR / "services").lexically_normal();
  std::string records;
  uint16_t port = 0;

  CLI::App parser("Stands in for Emberline's game centre, account service and advert service, on loopback.",
                  "emberline-services");
  parser.add_option("--port", port, "The port to listen on; a free one by default");
  parser.add_option("--setup", setup, "A folder with services.json and public/");
  parser.add_option("--records", records, "A file in which accounts, orders and used codes outlast the process");
  CLI11_PARSE(parser, argc, argv);

  // Without this, writing to a connection that the other side has closed could end the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    // The constructor already binds the port, so the root is known and can be printed before Run
    // starts to serve.
    Services::Site site(setup, records, port);
    ServeGameCentre(site);
    ServeAccounts(site);
    ServeAdverts(site);
    fmt::print("{}\n", site.Root);
    // Output to a pipe is buffered and Run blocks, so without the flush a waiting reader might not
    // get the address.
    std::fflush(stdout);
    site.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "emberline-services: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
