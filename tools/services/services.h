// The three web services that the game talks to. Each adds its paths to the site.
#pragma once

namespace Services {

class Site;

void ServeGameCentre(Site& site);
void ServeAccounts(Site& site);
void ServeAdverts(Site& site);

}  // namespace Services
