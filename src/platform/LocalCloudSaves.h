#pragma once
// The cloud saved-game service of this build: each saved game is a file under cloud/ in the data
// folder, named after the game. Sign-in succeeds unless it was turned off (a player who refuses,
// or a phone without an account); turning it off also signs the player out. Activating signs a
// player in silently when sign-in is allowed, as phone platforms do for returning players. Every
// answer is posted to the engine's main-thread queue, so it arrives on the next frame.
#include <string>

#include "platform/CloudSaveService.h"

namespace nk {

class LocalCloudSaves : public CloudSaveService {
 public:
  static LocalCloudSaves& instance();

  void Configure(bool enableSavedGames) override;
  void Initialize() override;
  void SetDebugLog(bool enabled) override { debugLog_ = enabled; }
  void Activate() override;
  void Authenticate(SignInAnswer answer) override;
  bool IsAuthenticated() const override { return signedIn_; }
  void OpenWithAutomaticConflictResolution(const std::string& name, CloudSource source, CloudConflict conflict,
                                           OpenAnswer answer) override;
  void ReadBinaryData(const SavedGameMetadata& game, ReadAnswer answer) override;
  void CommitUpdate(const SavedGameMetadata& game, Bytes content, CommitAnswer answer) override;

  void SetSignInAllowed(bool allowed);
  bool signInAllowed() const { return signInAllowed_; }
  // Puts `text` as the whole content of saved game `name` at once (the sim's `cloud set`).
  bool Put(const std::string& name, const std::string& text);
  // The folder of the saved games: cloud/ in the data folder.
  static std::string Folder();
  // Forgotten: signed out, sign-in allowed, not activated (a fresh engine).
  void Reset();

 private:
  // A saved game's name is a plain file name: letters, digits, '_', '-' and '.', not starting with '.'.
  static bool IsPlainName(const std::string& name);
  static std::string PathOf(const std::string& name);
  CloudStatus Check(const std::string& name) const;
  void Trace(const std::string& what) const;

  bool savedGames_ = false;
  bool activated_ = false;
  bool debugLog_ = true;
  bool signedIn_ = false;
  bool signInAllowed_ = true;
};

}  // namespace nk
