// The weekdays and hours in which the house advert is hidden.
#pragma once

#include "client/namespaces.h"
#include "framework/json/json.h"

namespace GameClient {

struct AdShowTime {
  // [[startDay, endDay], [startHour, endHour]]
  explicit AdShowTime(const JArray& config);

  bool IsShow() const;

  // 0 is Sunday. Both days are included, and the range may run over the end of the week.
  int StartDay;
  int EndDay;
  // The last hour is not included.
  int StartHour;
  int EndHour;
};

}  // namespace GameClient
