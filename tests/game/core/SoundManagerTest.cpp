/*
 * Loads scenes that build a SoundManager and checks that a single holder remains, with its music
 * still playing, and that its sources match the cue list. A frame is run after loading before the
 * static instance is read.
 */
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"

namespace nk {
namespace {

TEST(SoundManager, TheFirstHolderAndItsMusicOutliveLaterScenes) {
  MemoryStore store;
  Engine engine(store);
  // Both scenes build a holder, so loading scene 1 brings in a second one that has to give way to
  // the first.
  for (int index : {0, 1}) engine.RegisterScene(index, [](Scene& s) { SoundManager::Build(s); });
  engine.LoadScene(0);
  engine.RunFrame(1.0f / 60.0f);
  SoundManager* first = SoundManager::instance;
  ASSERT_NE(first, nullptr);
  first->music->loop = true;
  first->music->Play();
  engine.LoadScene(1);
  engine.RunFrame(1.0f / 60.0f);
  engine.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(SoundManager::instance, first);
  EXPECT_TRUE(first->music->isPlaying());
  int holders = 0;
  // The comparison adds 1 for an object that carries a SoundManager and 0 otherwise.
  for (const auto& object : engine.scene().objects()) holders += object->GetComponent<SoundManager>() != nullptr;
  EXPECT_EQ(holders, 1);
}

TEST(SoundManager, HoldsOneSourcePerCueNamedAfterIt) {
  MemoryStore store;
  Engine engine(store);
  engine.RegisterScene(0, [](Scene& s) { SoundManager::Build(s); });
  engine.LoadScene(0);
  engine.RunFrame(1.0f / 60.0f);
  for (const auto& cue : SoundManager::Cues()) {
    const AudioSource* source = SoundManager::instance->Find(cue.name);
    ASSERT_NE(source, nullptr) << cue.name;
    EXPECT_EQ(source->clip, cue.name);
  }
  // The gate nothing in the game opens.
  SoundManager::instance->PlaySound(SoundManager::instance->Defeat.Get());
  EXPECT_FALSE(SoundManager::instance->Defeat->isPlaying());
}

}  // namespace
}  // namespace nk
