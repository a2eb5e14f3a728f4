#include "platform/Application.h"

#include <cstdlib>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace nk {

namespace {

// What the game asks of the platform while it runs; every new engine starts from the defaults.
struct Requests {
  int targetFrameRate = Application::kDefaultFrameRate;
  int sleepTimeout = Application::kSystemSetting;
  bool quitRequested = false;
};

Requests& Requested() {
  static Requests requests;
  return requests;
}

const bool kRequestsReset = ProcessState::Register([] { Requested() = Requests{}; });

std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string Under(std::string folder, const char* name) {
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder + "/" + name;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

// Where the host starts after an http:// or https:// scheme (any case); 0 for other schemes.
size_t HostStart(std::string_view url) {
  if (StartsWithNoCase(url, "http://")) return 7;
  if (StartsWithNoCase(url, "https://")) return 8;
  return 0;
}

// An http(s) address with a host and no spaces or control characters (those must arrive
// percent-encoded), so the browser gets nothing it could read as a file, a script or an option.
bool IsWebAddress(std::string_view url) {
  const size_t host = HostStart(url);
  if (host == 0 || host == url.size() || url[host] == '/' || url[host] == '?' || url[host] == '#') return false;
  for (char c : url) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

// The refused address as it can be shown in one log line.
std::string Printable(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c < ' ' || c > '~') c = '?';
  }
  return out;
}

#if defined(__linux__) && !defined(__ANDROID__)

std::string FindOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  for (std::string_view dirs = path != nullptr ? path : ""; !dirs.empty();) {
    const size_t colon = dirs.find(':');
    const std::string candidate = std::string(dirs.substr(0, colon)) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  return "";
}

// Desktop Linux: the freedesktop opener, given the address as its one argument (no shell ever
// sees it). The program is looked up before forking, since a child of a threaded process should
// do nothing but exec.
bool LaunchBrowser(const std::string& url) {
  std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) return false;
  char* const argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
  // Two forks: the middle process exits at once, so waiting for it never holds the frame, and the
  // opener, adopted by init, never lingers as a zombie of the game.
  const pid_t middle = fork();
  if (middle < 0) return false;
  if (middle == 0) {
    if (fork() == 0) {
      dup2(STDERR_FILENO, STDOUT_FILENO);  // standard output carries the sim's own lines
      execv(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#else

// Phones open addresses through the system's own browser intent; the Android build puts its
// launcher here (docs/android.md).
bool LaunchBrowser(const std::string&) { return false; }

#endif

}  // namespace

void Application::SetTargetFrameRate(int framesPerSecond) { Requested().targetFrameRate = framesPerSecond; }
int Application::targetFrameRate() { return Requested().targetFrameRate; }
void Application::SetSleepTimeout(int seconds) { Requested().sleepTimeout = seconds; }
int Application::sleepTimeout() { return Requested().sleepTimeout; }

void Application::Quit() {
  if (!Requested().quitRequested) Log::Info("quit requested");
  Requested().quitRequested = true;
}

bool Application::quitRequested() { return Requested().quitRequested; }

bool Application::headless() { return Engine::exists() && Engine::current().host().headless; }

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warn("refused to open '{}': only http and https addresses are opened", Printable(url));
    return false;
  }
  if (headless()) {
    Log::Info("headless run, not opening {}", url);
    return true;
  }
  if (!LaunchBrowser(url)) {
    Log::Warn("could not start a browser for {}", url);
    return false;
  }
  Log::Info("opened {} in the browser", url);
  return true;
}

std::string Application::DataFolder() { return DataFolderFor(Engine::exists() ? Engine::current().host().dataFolder : ""); }

std::string Application::DataFolderFor(const std::string& setting) {
  return setting.empty() ? DefaultDataFolder() : WithoutTrailingSeparator(setting);
}

std::string Application::DefaultDataFolder() {
  // Relative values of XDG_DATA_HOME are invalid by the freedesktop rules and are ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return Under(xdg, "nightkeep");
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return Under(home, ".local/share/nightkeep");
  return "nightkeep-data";
}

}  // namespace nk
