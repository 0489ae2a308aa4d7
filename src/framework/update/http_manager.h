// Watches web requests, and reports each one's end exactly once, on a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/net/web_request.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace VorqPlugin {

class HttpManager : public Component {
 public:
  // `error` is empty on success. Both are heard only while their owner lives.
  using OnResponse = Bound<const std::string& /*error*/, const WebRequest& /*request*/>;
  // Called every frame, and once more after the response.
  using OnProgress = Bound<float>;

  static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";
  // In seconds of real time.
  static constexpr float kDefaultTimeOut = 20;
  static constexpr float kNoTimeOut = -1;

  static void Watch(std::shared_ptr<WebRequest> www, OnResponse onResponse, OnProgress onProgress, float timeOut);

  // Every form goes to a service that answers in JSON.
  static void Post(const std::string& url, const WebFields& form, OnResponse onResponse, OnProgress onProgress,
                   float timeOut) {
    Watch(WebRequest::PostForm(url, form, ReplyLimit::Json), std::move(onResponse), std::move(onProgress), timeOut);
  }
  // What is fetched is a file.
  static void Get(const std::string& url, OnResponse onResponse, OnProgress onProgress, float timeOut) {
    Watch(WebRequest::Get(url, ReplyLimit::Download), std::move(onResponse), std::move(onProgress), timeOut);
  }
  static void SimplePost(const std::string& url, const WebFields& form, OnResponse onResponse,
                         OnProgress onProgress = {}) {
    Post(url, form, std::move(onResponse), std::move(onProgress), kDefaultTimeOut);
  }
  static void SimpleGet(const std::string& url, OnResponse onResponse, OnProgress onProgress = {}) {
    Get(url, std::move(onResponse), std::move(onProgress), kDefaultTimeOut);
  }

 private:
  struct HttpRequest {
    std::shared_ptr<WebRequest> www;
    OnResponse onDone;
    OnProgress onProgress;
    double AddTime;
    float TimeOut;
  };

  void OnUpdate() override;

  std::vector<std::unique_ptr<HttpRequest>> requests;
};

}  // namespace VorqPlugin
