#pragma once
// What the game asks of the phone platform's cloud saved-game service: configure it with saved
// games, sign the local player in, open a saved game by name (resolving conflicts by itself),
// read its bytes and commit new ones. Every answer reaches the game through its callback on the
// main thread, on a later frame. A status tells success from the ways a request can fail.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nk {

enum class CloudStatus { Success, NotAuthenticated, NotActivated, BadName, StorageError };
const char* StatusName(CloudStatus status);

// Where an open reads from, and which copy wins when the device's and the cloud's differ.
enum class CloudSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class CloudConflict { UseLongestPlaytime, UseMostRecentlySaved };

// An opened saved game, as the service describes it.
struct SavedGameMetadata {
  std::string name;
  bool isOpen = false;
  double totalPlaytimeSeconds = 0.0;
};

class CloudSaveService {
 public:
  using Bytes = std::vector<uint8_t>;
  using SignInAnswer = std::function<void(bool signedIn)>;
  using OpenAnswer = std::function<void(CloudStatus, const SavedGameMetadata&)>;
  // No bytes: the saved game holds nothing yet.
  using ReadAnswer = std::function<void(CloudStatus, const std::optional<Bytes>&)>;
  using CommitAnswer = std::function<void(CloudStatus)>;

  virtual ~CloudSaveService() = default;
  virtual void Configure(bool enableSavedGames) = 0;
  virtual void Initialize() = 0;
  virtual void SetDebugLog(bool enabled) = 0;
  // Starts the service; a platform may sign a returning player in silently from here.
  virtual void Activate() = 0;
  virtual void Authenticate(SignInAnswer answer) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void OpenWithAutomaticConflictResolution(const std::string& name, CloudSource source, CloudConflict conflict,
                                                   OpenAnswer answer) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& game, ReadAnswer answer) = 0;
  // Replaces the game's content; its description and play time stay as they were.
  virtual void CommitUpdate(const SavedGameMetadata& game, Bytes content, CommitAnswer answer) = 0;

  // The service the game uses (the local stand-in unless another is installed).
  static CloudSaveService& current();
  // Borrowed; nullptr goes back to the local stand-in.
  static void Install(CloudSaveService* service);
};

}  // namespace nk
