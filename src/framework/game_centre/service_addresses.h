// The roots of the web services, without a trailing slash: the "Services" settings, or for all of them the address
// given with --services. An empty root means offline: a request built on it fails without sending anything.
#pragma once

#include <string>

#include "framework/namespaces.h"

namespace VorqPlugin {

struct ServiceAddresses {
  static const ServiceAddresses& Get();
  ServiceAddresses();

  std::string GameCentre;
  std::string Account;
  std::string UserCentre;
  std::string Adverts;
};

}  // namespace VorqPlugin
