#include "platform/native/native_delegate.h"

#include "client/client.h"
#include "engine/core/log.h"

namespace GameClient {
namespace {

std::optional<JObject> ReadContent(const std::string& content) {
  JReply read = JReply::Read(content);
  if (!read.Fault.empty()) Log::Error("Refused the host's answer, which is {}", read.Fault);
  return std::move(read.Object);
}

Routine OnDelayCallback(HostCallback cb, std::string content) {
  co_await NextFrame();
  cb(ReadContent(content));
}

}  // namespace

int NativeDelegate::WrapCallback(HostCallback cb) {
  if (!cb) return kNoCallback;
  cbList[++cbID] = std::move(cb);
  return cbID;
}

void NativeDelegate::OnCallback(int id, const std::string& content) {
  auto waiting = cbList.extract(id);
  if (waiting && Client::Ins()) Client::Ins()->StartRoutine(OnDelayCallback(std::move(waiting.mapped()), content));
}

void NativeDelegate::RegisterEvent(const std::string& evt, const Tracked& owner, HostCallback cb) {
  evtList[evt].Add(owner, std::move(cb));
}

void NativeDelegate::RemoveEvent(const std::string& evt, const Tracked& owner) {
  if (const auto found = evtList.find(evt); found != evtList.end()) found->second.Remove(owner);
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
  if (const auto found = evtList.find(evt); found != evtList.end()) {
    found->second.Invoke(ReadContent(content));
  }
}

}  // namespace GameClient
