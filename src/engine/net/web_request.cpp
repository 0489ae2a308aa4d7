/*
 * Runs HTTP transfers through one libcurl multi handle, shared by the requests of a run. Start
 * sets up a Transfer and adds it to the handle; from then on, bytes reach the request only while
 * Poll runs, which Wait calls too. Receive appends them to the request's text, and when libcurl
 * reports the end, Poll stores the error, if any, and drops the Transfer. A request without a
 * Transfer counts as done, so its error must be in place by then.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/core/per_run.h"
#include "engine/net/url_opener.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 8;
constexpr long kFirstErrorStatus = 400;
// A connection that carries nothing for this long is dead, even for a caller without a time-out.
constexpr long kStallSeconds = 120;

// Each transfer shares the ownership, so that a request may outlive its run.
struct Session {
  std::shared_ptr<CURLM> Multi;
};

}  // namespace

struct WebRequest::Transfer {
  Transfer() {
    std::shared_ptr<CURLM>& shared = PerRun<Session>().Multi;
    if (!shared) shared.reset(curl_multi_init(), curl_multi_cleanup);
    Multi = shared;
    Easy = curl_easy_init();
  }
  Transfer(const Transfer&) = delete;
  // The order matters: the easy handle must leave the multi handle before it is freed, and the
  // header list, which libcurl uses without copying, must outlast the easy handle. Multi is
  // released last, as a member.
  ~Transfer() {
    curl_multi_remove_handle(Multi.get(), Easy);
    curl_easy_cleanup(Easy);
    curl_slist_free_all(Headers);
  }

  // Returning less than was given ends the transfer.
  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    // With a limit of 4194304 and 4000000 bytes held, a piece of 200000 would make 4200000, so it
    // is refused whole.
    if (transfer.Text->size() + count > transfer.Limit) {
      transfer.IsTooLarge = true;
      return 0;
    }
    transfer.Text->append(bytes, count);
    return count;
  }

  std::string ErrorText(CURLcode result) const {
    // Size comes first, because libcurl reports a transfer ended by Receive as a mere write error.
    if (IsTooLarge || result == CURLE_FILESIZE_EXCEEDED) return fmt::format("{}: over {} bytes", kTooLarge, Limit);
    if (result != CURLE_OK) return curl_easy_strerror(result);
    // To libcurl a 404 is still CURLE_OK, so the status has to be asked for; the body of such a
    // reply stays in the text.
    long status = 0;
    curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
    return status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : "";
  }

  std::shared_ptr<CURLM> Multi;
  CURL* Easy;
  curl_slist* Headers = nullptr;
  std::string* Text = nullptr;
  size_t Limit = 0;
  bool IsTooLarge = false;
};

std::string PercentEncode(std::string_view text) {
  // libcurl takes a length of 0 to mean a zero-terminated string, which a view need not be.
  if (text.empty()) return "";
  const std::unique_ptr<char, void (*)(void*)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded.get();
}

std::string EncodeFields(const WebFields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
  }
  return text;
}

WebRequest::WebRequest() = default;
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, size_t limit) {
  return Start(url, nullptr, {}, limit);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const WebFields& form, size_t limit) {
  return Post(url, EncodeFields(form), {{"Content-Type", "application/x-www-form-urlencoded"}}, limit);
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const std::string& body, const WebFields& headers,
                                             size_t limit) {
  return Start(url, &body, headers, limit);
}

std::shared_ptr<WebRequest> WebRequest::Answered(std::string bytes) {
  auto request = std::make_shared<WebRequest>();
  request->text = std::move(bytes);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Failed(std::string error) {
  auto request = std::make_shared<WebRequest>();
  request->error = std::move(error);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Start(const std::string& url, const std::string* body, const WebFields& headers,
                                              size_t limit) {
  // An address built on a service that is not set starts with its path, and ends here.
  if (!IsWebAddress(url)) return Failed("Not an http or https address");

  auto request = std::make_shared<WebRequest>();
  request->transfer = std::make_unique<Transfer>();
  Transfer& transfer = *request->transfer;
  transfer.Text = &request->text;
  transfer.Limit = limit;
  for (const auto& [name, value] : headers) {
    transfer.Headers = curl_slist_append(transfer.Headers, fmt::format("{}: {}", name, value).c_str());
  }
  CURL* easy = transfer.Easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.Headers);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // A chain of redirects that began with https must not drop to http on the way.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
  // Less than 1 byte a second over kStallSeconds ends the transfer. The deadlines for the smaller
  // limits are 30 seconds, so this comes into play only for downloads.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, ReplyDeadline::Of(limit));
  // A stated length past the limit fails before the body; an unstated one when the body reaches it.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  // Poll finds its way back from the easy handle by this plain pointer. It holds no ownership, so
  // dropping the request still abandons it, and ~Transfer then takes the handle out of Poll's
  // reach.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  if (url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");  // no proxy could reach it
  if (body) {
    // The size goes first, as libcurl copies the body in the next call and would otherwise measure
    // it up to the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->data());
  }
  if (const CURLMcode result = curl_multi_add_handle(transfer.Multi.get(), easy); result != CURLM_OK) {
    return Failed(curl_multi_strerror(result));
  }
  return request;
}

float WebRequest::Progress() const {
  if (IsDone()) return error.empty() ? 1 : 0;
  curl_off_t length = 0;
  curl_easy_getinfo(transfer->Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // libcurl gives -1 for a length it does not know, which shows as 0 until the request is done.
  return length > 0 ? std::min(1.f, static_cast<float>(text.size()) / static_cast<float>(length)) : 0;
}

void WebRequest::Wait(int seconds) {
  constexpr int kSliceMs = 5;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
  while (!IsDone() && Clock::now() < deadline) Poll(kSliceMs);
  if (IsDone()) return;
  // Still unfinished, so it is abandoned here; bytes that came before stay in the text.
  error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
  transfer.reset();
}

void WebRequest::Poll(int patienceMs) {
  CURLM* multi = PerRun<Session>().Multi.get();
  if (!multi) return;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(patienceMs);
  int running = 0;
  while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && Clock::now() < deadline) {
    curl_multi_poll(multi, nullptr, 0, 1, nullptr);
  }
  for (int left = 0; const CURLMsg* message = curl_multi_info_read(multi, &left);) {
    char* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    auto* request = reinterpret_cast<WebRequest*>(owner);
    // The message belongs to libcurl and dies with its easy handle, so the result is read before
    // the Transfer goes.
    request->error = request->transfer->ErrorText(message->data.result);
    request->transfer.reset();
  }
}

}  // namespace Engine
