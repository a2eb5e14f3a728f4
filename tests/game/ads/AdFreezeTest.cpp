// An advertisement on screen freezes the battle: ballista and cannon towers hold fire while the
// wizard's beams go on, and everything resumes when it closes.
#include <gtest/gtest.h>

#include "ads/Ads.h"
#include "ads/SimulatedAdService.h"
#include "game/defences/DefenceFixture.h"

namespace nk::testing {
namespace {

TEST(AdFreezeTest, AnAdvertisementHoldsBallistaAndCannonFireButNotTheWizardsBeams) {
  DefenceFixture f;
  Ads& ads = f.scene().CreateObject("Ads").AddComponent<Ads>();
  Enemy& target = f.Zombie({0.0f, 3.0f}, 1000.0f);
  Enemy& beamed = f.Zombie({30.0f, 0.0f}, 100.0f);
  f.Tower({}, 2.0f, 6.0f, false);                                            // ballista
  f.Tower({1.0f, 0.0f}, 0.6f, 6.0f, false).bulletTemplate = &f.Projectile(true, 10.0f);  // cannon
  f.Tower({30.0f, 2.0f}, 2.0f, 5.0f, true, 10);                              // wizard
  SimulatedAdService& service = SimulatedAdService::instance();
  f.Frames(1);
  ASSERT_TRUE(service.ReportLoaded(Ads::kUnitWood));
  f.Frames(1);
  ads.OnClickWood();
  f.Frames(1);
  ASSERT_TRUE(f.game().dontShoot);

  f.Frames(120);
  EXPECT_EQ(f.Shots(), 0);
  EXPECT_FLOAT_EQ(target.hp, 1000.0f);
  EXPECT_LT(beamed.hp, 95.0f);

  service.ReportEarned();
  service.ReportClosed();
  f.Frames(60);
  EXPECT_FALSE(f.game().dontShoot);
  EXPECT_GT(f.Shots() + static_cast<int>(1000.0f - target.hp), 0);
}

}  // namespace
}  // namespace nk::testing
