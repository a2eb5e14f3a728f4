#pragma once
// The fighting part of a tower. Ballista and cannon towers aim their muzzle at the nearest zombie
// in range (re-aimed twice a second) and fire a projectile at `fireRate`, holding fire while the
// game is frozen or over; the wizard tower instead ties up to three beams to zombies in range at
// each volley and each beam hurts its zombie by a fifth of the tower's damage.
#include <cstdint>
#include <string>
#include <vector>

#include "buildings/Laser.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class AudioSource;
class Building;

class ShooterBuilding : public Behaviour<ShooterBuilding> {
 public:
  // Seconds between two target updates of a ballista or cannon tower.
  static constexpr float kRetargetInterval = 0.5f;
  // Beams tied per volley of a wizard tower; the template carries at least this many.
  static constexpr int kBeamsPerVolley = 3;
  // A beam hurts by the tower's damage over this.
  static constexpr float kBeamDivisor = 5.0f;

  // How the muzzle looks at one building level: the tower grows, so the muzzle moves up with it.
  struct MuzzleLook {
    std::string sprite;
    Vec2 position{};  // local position on the tower
  };

  Ref<GameObject> bulletTemplate{};    // template; none on the wizard tower
  Ref<AudioSource> shotSound{};        // template, optional: a quiet sound of each shot or volley
  Ref<GameObject> firePoint{};         // template: the muzzle
  int32_t damage = 1;                  // from the level table
  float fireRate = 2.0f;               // template: shots (volleys) per second
  float rangeRadius = 0.0f;            // template: world units from the tower's position
  Ref<GameObject> radiusTransform{};   // template, optional: the range circle of unit diameter
  Ref<GameObject> target{};            // ballista and cannon: the zombie aimed at
  float shootTimer = 0.0f;
  bool isWizardTower = false;          // template
  std::vector<Laser> lasers{};         // template: the wizard tower's beams
  std::vector<MuzzleLook> muzzleLooks{};  // template: entry i at level i + 1; the last serves beyond

  void OnStart() override;
  void OnFrame() override;

  // Ballista and cannon: the nearest zombie in range becomes the target, the muzzle turns to it.
  void UpdateTarget();
  // Fires one projectile from the muzzle, along the muzzle's up axis.
  void Shoot();
  // The player tapped the tower, or tapped elsewhere: show or hide the range circle.
  void OnClick();
  void Deselect();

 private:
  void Volley();
  void TieBeams(Vec2 muzzle);
  bool HoldingFire() const;
  Vec2 MuzzlePosition() const;
  void RefreshMuzzleLook();

  // The tower's own building, looked up once: its level is read every frame.
  Ref<Building> building_{};
  int32_t shownLevel_ = 0;  // the building level whose muzzle look is on show
};

}  // namespace nk
