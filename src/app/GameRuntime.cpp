#include "app/GameRuntime.h"

#include "frontend/LocalizationPrefs.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/StoreOpener.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TtfTextMeasure.h"
#include "scenes/Assets.h"
#include "scenes/SceneCatalog.h"

namespace nk {

std::string RuntimeOptions::DataFolder() const { return Application::DataFolderFor(dataDir); }

void GameRuntime::OpenLog(const RuntimeOptions& options) { Log::Init(options.DataFolder()); }

GameRuntime::GameRuntime(const RuntimeOptions& options) {
  OpenLog(options);
  // Every mode fits texts with the window's own fonts, so a headless layout check sees what a
  // player would.
  textMeasure_ = std::make_unique<sdl::TtfTextMeasure>(sdl::SdlRenderer::DefaultFontFolders(AssetsFolder()));
  TextMeasure::Install(textMeasure_.get());
  store_ = StoreOpener::Open(options.DataFolder());
  // The engine keeps the data folder and headless mode for its life, and starts the rest of the
  // process state afresh (no stage chosen, the default screen, English); what else this run was
  // asked for is set after it.
  engine_ = std::make_unique<Engine>(*store_, HostSetup{options.DataFolder(), options.headless});
  Random::Seed(options.seed);
  if (options.headless) Screen::SetSize(options.screenWidth, options.screenHeight);
  // The string tables come from the same assets as the stages, wherever the game was started.
  Localization::LoadFrom(AssetsFolder() + "/locale");
  const auto language = Localization::LanguageFromCode(options.language);
  if (language) Localization::SetLanguage(*language);
  LocalizationPrefs::commandLineLanguage = language.value_or(0);
  RegisterScenes(*engine_);
}

GameRuntime::~GameRuntime() {
  engine_.reset();
  store_->Flush();
  Log::Close();
}

void GameRuntime::Boot() { engine_->LoadScene(0); }

}  // namespace nk
