/*
 * Runs sign-in, saving and loading as chains of callbacks from the cloud service. Saving and
 * loading both open the same named saved game first, then commit or read its bytes in a second
 * request. The text travels between those steps in loadedData, and a flag marks the chain as
 * running. A load is a routine that starts the read chain and waits frame by frame for that flag
 * to clear before it hands over the text.
 */
#include "persistence/PlayCloudDataManager.h"

#include "core/HandleParts.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace nk {

namespace {

constexpr CloudSource kSource = CloudSource::ReadCacheOrNetwork;
constexpr CloudConflict kConflict = CloudConflict::UseLongestPlaytime;
// The service may answer after the bridge has gone (a test's engine closing): every answer goes
// through Bind, which drops it then.

}  // namespace

PlayCloudDataManager* PlayCloudDataManager::Instance() {
  if (instance != nullptr) return instance;
  if (!Engine::exists() || !Engine::current().hasScene()) return nullptr;
  Scene& scene = Engine::current().scene();
  if (PlayCloudDataManager* found = scene.FindObjectOfType<PlayCloudDataManager>()) return found;
  return &scene.CreateObject("PlayGameCloudData").AddComponent<PlayCloudDataManager>();
}

void PlayCloudDataManager::OnCreate() {
  if (instance != nullptr && instance != this) {
    scene().Destroy(&gameObject());
    return;
  }
  instance = this;
  // StageSave reaches the bridge through this pointer and leaves the token count alone when it is
  // null.
  CloudTextCopy::current = this;
  gameObject().DontDestroyOnLoad();
  InitiatePlayGames();
}

void PlayCloudDataManager::OnDestroy() {
  // A duplicate that removed itself in OnCreate must not clear the registration of the bridge
  // still in use.
  if (instance != this) return;
  instance = nullptr;
  if (CloudTextCopy::current == this) CloudTextCopy::current = nullptr;
}

void PlayCloudDataManager::InitiatePlayGames() {
  CloudSaveService& service = CloudSaveService::current();
  service.Configure(true);
  service.Initialize();
  service.SetDebugLog(false);
  service.Activate();
}

void PlayCloudDataManager::Login() {
  CloudSaveService::current().Authenticate([](bool signedIn) {
    if (!signedIn) Log::Info("Fail Login");
  });
}

void PlayCloudDataManager::SaveToCloud(const std::string& text) {
  if (!isAuthenticated()) {
    Login();
    return;
  }
  isProcessing = true;
  // The text is kept in the bridge because the commit happens later, in the answer to the open,
  // and takes it from here.
  loadedData = text;
  CloudSaveService::current().OpenWithAutomaticConflictResolution(
      m_saveFileName, kSource, kConflict,
      Bind(*this, [](PlayCloudDataManager& bridge, CloudStatus status, const SavedGameMetadata& game) {
        bridge.CommitOpened(status, game);
      }));
}

void PlayCloudDataManager::CommitOpened(CloudStatus status, const SavedGameMetadata& game) {
  if (status != CloudStatus::Success) {
    Log::Warn("Error opening Saved Game {}", StatusName(status));
    return;
  }
  CloudSaveService::current().CommitUpdate(
      game, StringToBytes(loadedData.value_or("")), Bind(*this, [](PlayCloudDataManager& bridge, CloudStatus done) {
        if (done != CloudStatus::Success) Log::Warn("Error Saving {}", StatusName(done));
        // Cleared whether or not the commit succeeded, so a failed write does not block later
        // loads.
        bridge.isProcessing = false;
      }));
}

void PlayCloudDataManager::LoadFromCloud(AfterLoad afterLoadAction) {
  if (!isAuthenticated() || isProcessing) {
    Login();
    return;
  }
  StartRoutine(LoadRoutine(std::move(afterLoadAction)));
}

Routine PlayCloudDataManager::LoadRoutine(AfterLoad afterLoadAction) {
  // Set before the request, so an answer that arrives immediately can clear it. Setting it
  // afterwards would leave the loop below waiting for an answer already given.
  isProcessing = true;
  Log::Info("Loading game progress from the cloud.");
  CloudSaveService::current().OpenWithAutomaticConflictResolution(
      m_saveFileName, kSource, kConflict,
      Bind(*this, [](PlayCloudDataManager& bridge, CloudStatus status, const SavedGameMetadata& game) {
        bridge.ReadOpened(status, game);
      }));
  while (isProcessing) co_await NextFrame{};
  // After a failed read or a saved game without data, this is whatever loadedData held before. If
  // that is nullopt, StageSave falls back on the locally stored count.
  afterLoadAction(loadedData);
}

void PlayCloudDataManager::ReadOpened(CloudStatus status, const SavedGameMetadata& game) {
  if (status != CloudStatus::Success) {
    Log::Warn("Error opening Saved Game {}", StatusName(status));
    return;
  }
  CloudSaveService::current().ReadBinaryData(
      game, Bind(*this, [](PlayCloudDataManager& bridge, CloudStatus read, const std::optional<std::vector<uint8_t>>& bytes) {
        if (read == CloudStatus::Success) {
          bridge.ProcessCloudData(bytes);
        } else {
          Log::Warn("Error Saving {}", StatusName(read));
        }
        bridge.isProcessing = false;
      }));
}

// Missing bytes leave loadedData untouched, while an empty array sets it to an empty string, which
// counts as text.
void PlayCloudDataManager::ProcessCloudData(const std::optional<std::vector<uint8_t>>& bytes) {
  if (!bytes) {
    Log::Info("No Data saved to the cloud");
    return;
  }
  loadedData = BytesToString(*bytes);
}

std::vector<uint8_t> PlayCloudDataManager::StringToBytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string PlayCloudDataManager::BytesToString(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace nk
