/*
 * Polls a folder for message files and passes their content to subscribers. Pump counts time and
 * starts a look; each file is parsed, then removed and broadcast, or renamed when it does not
 * parse. Tokens and messages both go through the engine's queue, so listeners are not called from
 * inside Subscribe or a look.
 */
#include "platform/LocalPushService.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "platform/Application.h"
#include "platform/DataReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"

namespace nk {

namespace fs = std::filesystem;

namespace {

const bool kServiceReset = ProcessState::Register([] { LocalPushService::instance().Reset(); });

// Not owned; null selects the local service.
PushService* installed = nullptr;

void Deliver(std::function<void()> answer) {
  // Dropped when no engine exists to run it.
  if (Engine::exists()) Engine::current().Post(std::move(answer));
}

std::string RandomToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string token(64, '0');
  // The remainder picks one of 16 digits, giving 64 hexadecimal characters.
  for (char& c : token) c = kHex[device() % 16];
  return token;
}

// A message file: a JSON object with a text "from" and an optional object "data" of texts.
std::optional<PushMessage> ReadMessage(const fs::path& path) {
  // Through the checked reader: a message nested thousands deep once overflowed the stack.
  nlohmann::json document;
  try {
    document = DataReader::ReadFile(path.string());
  } catch (const DataReader::Refused&) {
    return std::nullopt;
  }
  // The tests run in this order because contains and the lookup need an object, and get needs a
  // string.
  if (!document.is_object() || !document.contains("from") || !document["from"].is_string()) return std::nullopt;
  PushMessage message{document["from"].get<std::string>(), {}};
  if (const auto data = document.find("data"); data != document.end()) {
    if (!data->is_object()) return std::nullopt;
    // Values that are not strings are kept as their JSON text: 5 becomes "5", true becomes "true".
    for (const auto& [key, value] : data->items()) message.data[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return message;
}

}  // namespace

PushService& PushService::current() { return installed != nullptr ? *installed : LocalPushService::instance(); }

void PushService::Install(PushService* service) { installed = service; }

LocalPushService& LocalPushService::instance() {
  static LocalPushService service;
  return service;
}

const std::string& LocalPushService::Token() {
  // Made on first need and kept until Reset, so subscribers in between share one token.
  if (token_.empty()) token_ = RandomToken();
  return token_;
}

PushService::SubscriptionId LocalPushService::Subscribe(PushListenerCalls calls) {
  const SubscriptionId id = nextId_++;
  // The callback and token are copied into the post, so unsubscribing before it runs does not
  // cancel it.
  if (auto received = calls.tokenReceived) Deliver([received, token = Token()] { received(token); });
  subscribers_.push_back({id, std::move(calls)});
  return id;
}

void LocalPushService::Unsubscribe(SubscriptionId id) {
  std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
}

void LocalPushService::Pump(float realSeconds) {
  sincePoll_ += realSeconds;
  if (sincePoll_ < kPollSeconds) return;
  // The excess is discarded: steps of 0.4 look at the third call, at 1.2, and count again from 0
  // rather than 0.2.
  sincePoll_ = 0.0f;
  DeliverInbox();
}

std::string LocalPushService::Folder() { return Application::DataFolder() + "/push"; }

const fs::path& LocalPushService::Inbox() {
  if (inbox_.empty()) inbox_ = Folder();
  return inbox_;
}

void LocalPushService::DeliverInbox() {
  std::error_code error;
  if (!fs::is_directory(Inbox(), error)) return;
  // Paths are collected first, because the loop below removes and renames entries of the folder
  // being listed.
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(Inbox(), error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // The order is textual: "10.json" comes before "9.json".
  std::sort(files.begin(), files.end());  // oldest names first when they carry a time
  for (const fs::path& file : files) {
    const std::optional<PushMessage> message = ReadMessage(file);
    if (message) {
      fs::remove(file, error);
      Broadcast(*message);
    } else {
      Log::Warn("push: {} is not a message (a JSON object with a text \"from\"); set aside", file.string());
      // The extension is then ".bad", so later looks pass over the file.
      fs::rename(file, file.string() + ".bad", error);
    }
  }
}

void LocalPushService::Broadcast(const PushMessage& message) {
  for (const Subscriber& s : subscribers_) {
    // Posts a copy per listener, in order of subscription; someone subscribing later does not get
    // this message.
    if (auto received = s.calls.messageReceived) Deliver([received, message] { received(message); });
  }
}

// nextId_ keeps counting, so an id from before the reset cannot match a later subscriber.
void LocalPushService::Reset() {
  subscribers_.clear();
  token_.clear();
  sincePoll_ = 0.0f;
  inbox_.clear();
}

}  // namespace nk
