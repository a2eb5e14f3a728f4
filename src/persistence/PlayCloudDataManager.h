#pragma once
// The bridge to the phone's cloud saved-game service. It signs the player in and keeps one saved
// game, "game_save_data", holding a single line of text: the golden-token count as "Tokens N",
// written on every token change and read back when a saved run continues. The bridge belongs to
// the application, not to a stage: it survives scene loads.
//
// A request runs from its start to its last answer with `isProcessing` set. An open that fails
// leaves it set, so the load routine keeps waiting and later loads only ask for a sign-in until
// the application restarts: the service is then in a state the game does not trust.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CloudTextCopy.h"
#include "platform/CloudSaveService.h"
#include "platform/Component.h"

namespace nk {

class PlayCloudDataManager : public Behaviour<PlayCloudDataManager>, public CloudTextCopy {
 public:
  static inline PlayCloudDataManager* instance = nullptr;
  static inline const std::string m_saveFileName = "game_save_data";

  bool isProcessing = false;
  // The text last read from the cloud, or the text being written; none before either.
  std::optional<std::string> loadedData;

  // The registered bridge; else the first one in the loaded scene; else a new object named
  // "PlayGameCloudData" carrying a new bridge. Null only without a running scene.
  static PlayCloudDataManager* Instance();
  bool isAuthenticated() const { return CloudSaveService::current().IsAuthenticated(); }

  void OnCreate() override;
  void OnDestroy() override;

  void InitiatePlayGames();
  void Login();
  // Writes `text` as the whole saved game; signed out, it asks for a sign-in and drops the text.
  void SaveToCloud(const std::string& text) override;
  // Reads the saved game and hands its text to `afterLoadAction`; signed out or busy, it asks for
  // a sign-in instead and never calls back.
  void LoadFromCloud(AfterLoad afterLoadAction) override;

  static std::vector<uint8_t> StringToBytes(const std::string& text);
  static std::string BytesToString(const std::vector<uint8_t>& bytes);

 private:
  Routine LoadRoutine(AfterLoad afterLoadAction);
  void ReadOpened(CloudStatus status, const SavedGameMetadata& game);
  void CommitOpened(CloudStatus status, const SavedGameMetadata& game);
  void ProcessCloudData(const std::optional<std::vector<uint8_t>>& bytes);
};

}  // namespace nk
