// An HTTP request that runs in the background and moves on once a frame. It only speaks http and https, and verifies
// certificates. Dropping the last reference abandons it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Names and values in order: a form's fields, a query, or headers.
using WebFields = std::vector<std::pair<std::string, std::string>>;

// The largest reply of each kind, in bytes. A larger one fails with kTooLarge, and the rest of it is not read.
struct ReplyLimit {
  static constexpr size_t Json = size_t{4} << 20;        // every answer of the web services
  static constexpr size_t Picture = size_t{8} << 20;     // an advert's picture
  static constexpr size_t Download = size_t{256} << 20;  // a patch file
};
constexpr std::string_view kTooLarge = "Too large";

// The longest that the whole transfer of each kind may take, in seconds, however steadily it trickles in. Each leaves
// a slow connection room for its kind's largest reply.
struct ReplyDeadline {
  static constexpr long Json = 30;
  static constexpr long Picture = 30;
  static constexpr long Download = 1800;
  static constexpr long Of(size_t limit) {
    return limit <= ReplyLimit::Json ? Json : limit <= ReplyLimit::Picture ? Picture : Download;
  }
};

// "a=1&b=x%20y"
std::string EncodeFields(const WebFields& fields);
std::string PercentEncode(std::string_view text);

class WebRequest {
 public:
  // `limit` is one of ReplyLimit's.
  static std::shared_ptr<WebRequest> Get(const std::string& url, size_t limit);
  static std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebFields& form, size_t limit);
  static std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body, const WebFields& headers,
                                          size_t limit);
  // For answers that need no network.
  static std::shared_ptr<WebRequest> Answered(std::string bytes);
  static std::shared_ptr<WebRequest> Failed(std::string error);

  WebRequest();
  ~WebRequest();

  bool IsDone() const { return !transfer; }
  // Empty unless the request failed: no connection, a reply cut short or too large, or a status of 400 and above.
  const std::string& Error() const { return error; }
  // The bytes of the reply.
  const std::string& Text() const { return text; }
  float Progress() const;  // 0 to 1

  // Blocks until the request is done, and fails it after `seconds` at the latest.
  void Wait(int seconds);

  // For the runtime: moves every request on. While any is under way it waits up to `patienceMs` for them, which keeps
  // a clock that is stepped at full speed from running out a time-out before the server could answer.
  static void Poll(int patienceMs = 0);

 private:
  struct Transfer;

  static std::shared_ptr<WebRequest> Start(const std::string& url, const std::string* body, const WebFields& headers,
                                           size_t limit);

  std::unique_ptr<Transfer> transfer;
  std::string error;
  std::string text;
};

}  // namespace Engine
