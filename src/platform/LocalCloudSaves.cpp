/*
 * Keeps saved games as plain files and answers requests through callbacks. File work and status
 * are settled inside the call itself; the answer alone waits in the engine's queue. A caller
 * configures and activates the service, is signed in, opens a game by name, then passes the
 * metadata it got back to reading or committing. Check guards those three requests from the shared
 * flags, and is repeated each time because sign-in can be lost between them.
 */
#include "platform/LocalCloudSaves.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/FileReplace.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"

namespace nk {

namespace fs = std::filesystem;

namespace {

// Initialising this constant is what hands Reset to ProcessState.
const bool kServiceReset = ProcessState::Register([] { LocalCloudSaves::instance().Reset(); });

// Not owned: an installed service must outlive its use here. Null selects the local service.
CloudSaveService* installed = nullptr;

// Answers reach the game at the start of the next frame, on the main thread.
void Deliver(std::function<void()> answer) {
  // Without an engine there is no queue, so the answer is dropped and its callback never runs.
  if (Engine::exists()) Engine::current().Post(std::move(answer));
}

}  // namespace

const char* StatusName(CloudStatus status) {
  switch (status) {
    case CloudStatus::Success: return "Success";
    case CloudStatus::NotAuthenticated: return "NotAuthenticated";
    case CloudStatus::NotActivated: return "NotActivated";
    case CloudStatus::BadName: return "BadName";
    case CloudStatus::StorageError: return "StorageError";
  }
  return "Unknown";
}

CloudSaveService& CloudSaveService::current() {
  return installed != nullptr ? *installed : LocalCloudSaves::instance();
}

void CloudSaveService::Install(CloudSaveService* service) { installed = service; }

LocalCloudSaves& LocalCloudSaves::instance() {
  static LocalCloudSaves service;
  return service;
}

void LocalCloudSaves::Configure(bool enableSavedGames) { savedGames_ = enableSavedGames; }

void LocalCloudSaves::Initialize() { Trace("initialised in " + Folder()); }

void LocalCloudSaves::Activate() {
  // Set before Authenticate, which reads the flag at once and would otherwise refuse.
  activated_ = true;
  if (signInAllowed_ && !signedIn_) Authenticate([](bool) {});
}

void LocalCloudSaves::Authenticate(SignInAnswer answer) {
  // Fixed when asked: if sign-in is off now and allowed before the answer arrives, the answer is
  // still false.
  const bool accepted = activated_ && signInAllowed_;
  Deliver([this, accepted, answer = std::move(answer)] {
    // Sign-in may have been turned off while the answer was on its way.
    signedIn_ = accepted && signInAllowed_;
    // The flag is already updated here, so the callback can open a saved game straight away.
    if (answer) answer(signedIn_);
  });
}

void LocalCloudSaves::SetSignInAllowed(bool allowed) {
  signInAllowed_ = allowed;
  // Allowing sign-in again does not restore the session; that takes another Authenticate or
  // Activate.
  if (!allowed) signedIn_ = false;
}

std::string LocalCloudSaves::Folder() { return Application::DataFolder() + "/cloud"; }

bool LocalCloudSaves::IsPlainName(const std::string& name) {
  // With no separators and no leading dot, a name stays inside the folder: "slot-1.sav" passes,
  // "../x" and "a/b" do not.
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

std::string LocalCloudSaves::PathOf(const std::string& name) { return Folder() + "/" + name; }

CloudStatus LocalCloudSaves::Check(const std::string& name) const {
  // The order decides which status is reported when several apply: a bad name while signed out
  // gives NotAuthenticated.
  if (!activated_ || !savedGames_) return CloudStatus::NotActivated;
  if (!signedIn_) return CloudStatus::NotAuthenticated;
  if (!IsPlainName(name)) return CloudStatus::BadName;
  return CloudStatus::Success;
}

void LocalCloudSaves::OpenWithAutomaticConflictResolution(const std::string& name, CloudSource, CloudConflict,
                                                          OpenAnswer answer) {
  // One copy lives here, so there is never a conflict to resolve and the cache is the cloud.
  CloudStatus status = Check(name);
  std::error_code error;
  if (status == CloudStatus::Success) {
    fs::create_directories(Folder(), error);
    const fs::path path = PathOf(name);
    // A missing file is no error, so a new game opens with Success; a directory of that name gives
    // StorageError.
    if (error || (fs::exists(path, error) && !fs::is_regular_file(path, error))) status = CloudStatus::StorageError;
  }
  const SavedGameMetadata game{name, status == CloudStatus::Success, 0.0};
  Trace("open " + name + ": " + StatusName(status));
  Deliver([answer = std::move(answer), status, game] { answer(status, game); });
}

void LocalCloudSaves::ReadBinaryData(const SavedGameMetadata& game, ReadAnswer answer) {
  // Metadata from a failed open has isOpen false and answers BadName, whatever its name.
  CloudStatus status = game.isOpen ? Check(game.name) : CloudStatus::BadName;
  std::optional<Bytes> content;
  if (status == CloudStatus::Success) {
    std::ifstream in(PathOf(game.name), std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing file sets failbit, not badbit, so it keeps Success and answers with no content.
    if (in.bad()) status = CloudStatus::StorageError;
    if (!bytes.empty()) content = std::move(bytes);  // no file, or an empty one: nothing saved yet
  }
  Trace("read " + game.name + ": " + StatusName(status));
  Deliver([answer = std::move(answer), status, content = std::move(content)] { answer(status, content); });
}

void LocalCloudSaves::CommitUpdate(const SavedGameMetadata& game, Bytes content, CommitAnswer answer) {
  CloudStatus status = game.isOpen ? Check(game.name) : CloudStatus::BadName;
  // The short circuit keeps the file untouched unless the check passed.
  if (status == CloudStatus::Success && !ReplaceFile(PathOf(game.name), content)) status = CloudStatus::StorageError;
  Trace("commit " + game.name + ": " + StatusName(status));
  Deliver([answer = std::move(answer), status] { answer(status); });
}

// Skips Check, so it works before activation and while signed out, and reports its result
// directly.
bool LocalCloudSaves::Put(const std::string& name, const std::string& text) {
  if (!IsPlainName(name)) return false;
  std::error_code error;
  fs::create_directories(Folder(), error);
  return !error && ReplaceFile(PathOf(name), Bytes(text.begin(), text.end()));
}

// Repeats the member initialisers of the header, so the two must change together. The installed
// service is left alone.
void LocalCloudSaves::Reset() {
  savedGames_ = false;
  activated_ = false;
  debugLog_ = true;
  signedIn_ = false;
  signInAllowed_ = true;
}

void LocalCloudSaves::Trace(const std::string& what) const {
  if (debugLog_) Log::Info("cloud: {}", what);
}

}  // namespace nk
