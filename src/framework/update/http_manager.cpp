#include "framework/update/http_manager.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "framework/util/auto_service.h"

namespace VorqPlugin {

void HttpManager::Watch(std::shared_ptr<WebRequest> www, OnResponse onResponse, OnProgress onProgress, float timeOut) {
  AutoService<HttpManager>("HttpManager(Auto)")
      ->requests.push_back(std::make_unique<HttpRequest>(std::move(www), std::move(onResponse), std::move(onProgress),
                                                         Time::Real(), timeOut));
}

void HttpManager::OnUpdate() {
  // Callbacks add requests, which wait for the next frame.
  for (size_t i = 0, count = requests.size(); i < count; ++i) {
    const HttpRequest& request = *requests[i];
    const WebRequest& www = *request.www;
    const bool ended = www.IsDone() || (request.TimeOut > 0 && Time::Real() - request.AddTime >= request.TimeOut);
    if (ended && request.onDone) {
      Log::Contain("Web reply", [&] { request.onDone(www.IsDone() ? www.Error() : std::string(TIMEOUT_ERROR), www); });
    }
    if (request.onProgress) Log::Contain("Web progress", [&] { request.onProgress(www.Progress()); });
    if (ended) requests[i].reset();
  }
  std::erase(requests, nullptr);
}

}  // namespace VorqPlugin
