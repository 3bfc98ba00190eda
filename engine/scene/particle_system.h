// A particle emitter made from a particle description file ("Tool_Completion_Particle.plist").
//
// The system emits at its own origin (its position in the parent). Emitted particles are free:
// they keep their place in the parent's space when the emitter moves afterwards, so a system moved
// away and back keeps emitting where it now stands while the old particles finish where they were.
// The node's own scale and rotation do apply to the particles (a system at scale 0.6 is a smaller
// burst). Content size is 0x0.
//
// Simulation runs in the per-frame update with the engine's seeded random source, so a run with
// the same seed repeats exactly.
//
// Auto-removal: a system whose emission ended by itself (finite duration) and whose last particle
// died removes itself from its parent, so bursts started by taps never pile up. A system the game
// controls (stopSystem() or resetSystem() was called on it) is taken to be kept and stays, as does
// one with setAutoRemoveOnFinish(false).
#pragma once

#include <string>
#include <vector>

#include "render/draw_list.h"
#include "resources/particle_description.h"
#include "resources/sprite_frame.h"
#include "scene/node.h"

namespace eng {

class ParticleSystem : public Node {
 public:
  // From a file in the assets directory (or an absolute path), read and parsed once however many
  // systems are made from it. A missing or damaged file gives one warning and a system that
  // never emits; the node works as usual otherwise.
  static ParticleSystem* create(const std::string& file);
  static ParticleSystem* createWithDescription(const ParticleDescription& description,
                                               const std::string& name = {});

  std::string kind() const override { return "ParticleSystem"; }
  std::string resourceName() const override { return file_; }

  // Clears every particle and starts emitting again from the beginning of the duration.
  void resetSystem();
  // Stops emitting; living particles run out their lives.
  void stopSystem();
  // Emitting (not yet stopped, duration not over).
  bool isActive() const { return active_; }
  // Not emitting and no particle alive.
  bool isFinished() const { return !active_ && particles_.empty(); }
  std::size_t getParticleCount() const { return particles_.size(); }

  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }

  const ParticleDescription& description() const { return desc_; }
  // Seconds of emission; -1 for ever.
  void setDuration(float seconds) { desc_.duration = seconds; }
  float getDuration() const { return desc_.duration; }
  void setEmissionRate(float perSecond) { desc_.emissionRate = perSecond; }
  // The blend the quads are drawn with, from the description's factors.
  Blend blend() const { return blend_; }
  // The picture each particle shows (null image: a solid square of the particle colour).
  const SpriteFrame& texture() const { return texture_; }

  void update(float dt) override;
  void draw(DrawContext& ctx, const Mat4& nodeToWorld) override;

  // Forgets every description read, failures included (tests that rewrite files).
  static void resetMissingWarnings();

  struct Particle {
    Vec2 pos;     // node units, relative to the emitter's origin at emission
    Vec2 origin;  // the emitter's position in the parent when the particle was emitted
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  ParticleSystem() = default;
  bool setUp(const ParticleDescription& description, const std::string& name);
  void resolveTexture();
  void emit();
  float rand11();

  ParticleDescription desc_;
  std::string file_;
  SpriteFrame texture_;
  Blend blend_ = Blend::Normal;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  bool active_ = true;
  bool autoRemove_ = true;
  bool controlled_ = false;
};

}  // namespace eng
