/*
 * Runs a body in a forked child and returns its text, so that file permissions apply even when the
 * tests run as root. In that case the folder is handed to the user nobody and the child drops to
 * that user. A pipe carries the answer; a leading '!' marks a failed drop, so the body's own text
 * must not begin with one.
 */
#include "support/ordinary_user.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

namespace Engine {
namespace fs = std::filesystem;

std::optional<std::string> AsOrdinaryUser(const fs::path& folder, const std::function<std::string()>& body,
                                          std::string& whyNot) {
  uid_t user = geteuid();
  gid_t group = getegid();
  if (user == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
      whyNot = "run as root, and there is no user nobody to drop to";
      return std::nullopt;
    }
    user = nobody->pw_uid;
    group = nobody->pw_gid;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      // Changes a link itself, not its target, which may lie outside the folder.
      lchown(entry.path().c_str(), user, group);
    }
    lchown(folder.c_str(), user, group);
  }
  int channel[2];
  if (pipe(channel) != 0) {
    whyNot = "no pipe to the child";
    return std::nullopt;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    std::string answer;
    // The user goes last, since without root the groups could no longer be changed.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0)) {
      answer = "!cannot drop to nobody";
    } else {
      try {
        answer = body();
      } catch (const std::exception& error) {
        answer = std::string("exception: ") + error.what();
      }
    }
    for (size_t written = 0; written < answer.size();) {
      const ssize_t count = write(channel[1], answer.data() + written, answer.size() - written);
      if (count <= 0) break;
      written += count;
    }
    // Skips the exit handlers and buffered output inherited from the parent, which would otherwise
    // run twice.
    _exit(0);
  }
  // With this end left open, the reads below would never see the end of the answer.
  close(channel[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, count);
  close(channel[0]);
  // Waits only after reading everything, as a child with an answer larger than the pipe blocks
  // until it is read.
  waitpid(child, nullptr, 0);
  if (answer.starts_with('!')) {
    whyNot = "run as root, and " + answer.substr(1);
    return std::nullopt;
  }
  return answer;
}

}  // namespace Engine
