/*
 * Simulates a bounded set of particles and draws each as one textured quad. setUp() copies the
 * description, picks the picture and schedules update(), which emits new particles, advances the
 * emission clock, then ages and moves the living ones. Each particle gets its start values and
 * per-second changes in emit(), so update() only adds multiples of dt. draw() changes no state; it
 * shifts each particle by how far the emitter has moved since emission.
 */
#include "scene/particle_system.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <unordered_set>

#include "base/log.h"
#include "base/random.h"
#include "resources/sprite_frame_cache.h"
#include "resources/texture_cache.h"
#include "scene/draw.h"

namespace eng {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128; out-of-range values are clamped
// first, so the cast cannot wrap.
uint8_t channel(float v) {
  return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}

// A destination factor of one means additive whatever the source factor is; pairs not recognised
// here fall back to normal blending.
Blend blendOf(int src, int dst) {
  if (dst == kBlendOne) return Blend::Additive;
  if (src == kBlendDstColor && dst == kBlendZero) return Blend::Multiply;
  return Blend::Normal;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
  // Read once per file; a missing or damaged one is reported once and emits nothing.
  static const ParticleDescription kNothing;
  auto desc = cachedParticleDescription(file);
  return createWithDescription(desc ? *desc : kNothing, file);
}

ParticleSystem* ParticleSystem::createWithDescription(const ParticleDescription& description,
                                                      const std::string& name) {
  auto* p = new ParticleSystem();
  if (!p->setUp(description, name)) {
    delete p;
    return nullptr;
  }
  p->autorelease();
  return p;
}

void ParticleSystem::resetMissingWarnings() {
  clearParticleDescriptions();
}

bool ParticleSystem::setUp(const ParticleDescription& description, const std::string& name) {
  if (!init()) return false;
  // Held by value, so setDuration() and setEmissionRate() change this system alone and not others
  // made from the same file.
  desc_ = description;
  file_ = name;
  // The description's source position is where the emitter starts; games usually move it.
  setPosition(desc_.sourcePosition);
  blend_ = blendOf(desc_.blendSource, desc_.blendDestination);
  resolveTexture();
  particles_.reserve(static_cast<std::size_t>(std::max(desc_.maxParticles, 0)));
  scheduleUpdate();  // waits until the node runs
  return true;
}

// Tries the texture cache, then the embedded picture, then the sprite frames, and only then loads
// a file. The sprite frames come before the load so that a name found only there causes no
// missing-file warning.
void ParticleSystem::resolveTexture() {
  const std::string& name = desc_.textureFileName;
  auto& textures = TextureCache::instance();
  ImagePtr image;
  if (!name.empty()) {
    image = textures.find(name);
    if (!image && desc_.embeddedTexture) {
      image = desc_.embeddedTexture;
      // Stored under its name so that later systems naming the same texture find it in the cache.
      textures.add(name, image);
    }
    if (!image) {
      if (std::optional<SpriteFrame> frame = SpriteFrameCache::instance().get(name)) {
        texture_ = *frame;
        return;
      }
      image = textures.load(name);  // warns once when missing
    }
  } else {
    image = desc_.embeddedTexture;
  }
  texture_.texture = image;
  texture_.name = name;
  if (image) {
    texture_.rect = {0, 0, image->width, image->height};
    texture_.originalSize = {static_cast<float>(image->width), static_cast<float>(image->height)};
  } else {
    // A size of 1x1 keeps the longer side that draw() divides by above zero.
    texture_.rect = {0, 0, 1, 1};
    texture_.originalSize = {1, 1};
  }
}

// Each call takes one value from the shared random source, so adding, dropping or reordering calls
// in emit() changes what a given seed produces.
float ParticleSystem::rand11() {
  return Random::global().nextFloat(-1.0f, 1.0f);
}

// Marks the system as controlled, which nothing here undoes, so it no longer removes itself.
// Clearing the vector keeps its reserved storage.
void ParticleSystem::resetSystem() {
  controlled_ = true;
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

// Leaves particles_ alone, so isFinished() turns true only once update() has aged out the last
// one.
void ParticleSystem::stopSystem() {
  controlled_ = true;
  active_ = false;
  elapsed_ = desc_.duration;
  emitCounter_ = 0;
}

void ParticleSystem::emit() {
  const ParticleDescription& d = desc_;
  Particle p;
  p.timeToLive = std::max(0.0f, d.lifespan + d.lifespanVariance * rand11());
  p.pos = {d.sourcePositionVariance.x * rand11(), d.sourcePositionVariance.y * rand11()};
  // Remembered so that draw() can hold the particle in place in the parent's space when the
  // emitter moves.
  p.origin = getPosition();

  auto color = [&](const Color4F& base, const Color4F& var) {
    Color4F c;
    c.r = clamp01(base.r + var.r * rand11());
    c.g = clamp01(base.g + var.g * rand11());
    c.b = clamp01(base.b + var.b * rand11());
    c.a = clamp01(base.a + var.a * rand11());
    return c;
  };
  Color4F start = color(d.startColor, d.startColorVariance);
  Color4F end = color(d.finishColor, d.finishColorVariance);
  // Divisor for the per-second changes: alpha going from 1 to 0 over 2 seconds gives -0.5. A
  // particle with no lifetime uses 1 to avoid dividing by zero.
  float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
  p.color = start;
  p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                  (end.a - start.a) / life};

  p.size = std::max(0.0f, d.startSize + d.startSizeVariance * rand11());
  // A finish size of -1 means the size stays as it started, since deltaSize keeps its default of
  // 0; no random value is drawn then.
  if (d.finishSize != -1) {
    float endSize = std::max(0.0f, d.finishSize + d.finishSizeVariance * rand11());
    p.deltaSize = (endSize - p.size) / life;
  }
  float startSpin = d.rotationStart + d.rotationStartVariance * rand11();
  float endSpin = d.rotationEnd + d.rotationEndVariance * rand11();
  p.rotation = startSpin;
  p.deltaRotation = (endSpin - startSpin) / life;

  float a = (d.angle + d.angleVariance * rand11()) * kRadians;
  if (d.mode == EmitterMode::Gravity) {
    float speed = d.speed + d.speedVariance * rand11();
    p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = d.radialAcceleration + d.radialAccelerationVariance * rand11();
    p.tangentialAccel = d.tangentialAcceleration + d.tangentialAccelerationVariance * rand11();
  } else {
    // In radius mode particles travel from the maximum radius to the minimum.
    float startRadius = d.maxRadius + d.maxRadiusVariance * rand11();
    float endRadius = d.minRadius + d.minRadiusVariance * rand11();
    p.radius = startRadius;
    p.deltaRadius = (endRadius - startRadius) / life;
    p.angle = a;
    // Holds radians per second despite its name, because update() adds it to an angle in radians.
    p.degreesPerSecond = (d.rotatePerSecond + d.rotatePerSecondVariance * rand11()) * kRadians;
  }
  particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
  const auto capacity = static_cast<std::size_t>(std::max(desc_.maxParticles, 0));
  if (active_ && desc_.emissionRate > 0) {
    // Seconds per particle. At 10 per second this is 0.1, so a step of 0.25 emits two particles
    // and carries 0.05 over to the next update.
    float rate = 1.0f / desc_.emissionRate;
    // Time spent at full capacity is not counted, so it builds up no backlog to burst out once
    // room appears.
    if (particles_.size() < capacity) emitCounter_ += dt;
    while (particles_.size() < capacity && emitCounter_ > rate) {
      emit();
      emitCounter_ -= rate;
    }
  }
  // Checked after emission, so even a duration shorter than the first step gets that whole step's
  // particles.
  if (active_) {
    elapsed_ += dt;
    if (desc_.duration != -1 && desc_.duration < elapsed_) {
      active_ = false;
      emitCounter_ = 0;
    }
  }

  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      // The last particle fills the gap and i stays put so that it is handled next. This makes
      // removal cheap but does not keep the particles in order of emission.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    if (desc_.mode == EmitterMode::Gravity) {
      Vec2 radial;
      // A particle exactly on its origin has no outward direction; the zero vector avoids a
      // division by zero and leaves gravity as its only acceleration.
      if (p.pos.x != 0 || p.pos.y != 0) radial = p.pos / p.pos.length();
      Vec2 tangential(-radial.y, radial.x);
      Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + desc_.gravity;
      // Velocity changes before position, so this step's acceleration already affects the move.
      p.dir += accel * dt;
      p.pos += p.dir * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      // Overwrites the position set in emit(), so the source position variance has no effect in
      // radius mode.
      p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }

  if (autoRemove_ && !controlled_ && isFinished() && getParent()) {
    // Hand our last reference to the pool so this object outlives the callback it runs in.
    retain();
    removeFromParent();
    autorelease();
  }
}

void ParticleSystem::draw(DrawContext& ctx, const Mat4& nodeToWorld) {
  if (particles_.empty()) return;
  // A parent-space displacement of the emitter, in node units (undoing its scale and rotation).
  Affine toParent = nodeToParentTransform();
  Affine linearInv = Affine{toParent.a, toParent.b, toParent.c, toParent.d, 0, 0}.inverted();
  const Vec2 here = getPosition();

  const RectI src = texture_.rect;
  // The picture upright: stored size and the size it shows in.
  float w = static_cast<float>(texture_.rotated ? src.h : src.w);
  float h = static_cast<float>(texture_.rotated ? src.w : src.h);
  // Quad pixels (y down) to a unit-free picture centred on 0 with y up.
  Affine quadToPicture = texture_.rotated
                             // stored turned clockwise: turn back counter-clockwise
                             ? Affine{0, 1, 1, 0, -w / 2, -h / 2}
                             : Affine{1, 0, 0, -1, -w / 2, h / 2};
  float side = std::max(w, h);
  uint8_t opacity = static_cast<uint8_t>(getOpacity());

  for (const Particle& p : particles_) {
    if (p.size <= 0) continue;
    // For an emitter at scale 0.6 that moved 60 to the right since emission, the inverse gives 100
    // node units. Subtracting them shifts the particle by -60 in the parent, which cancels the
    // move.
    Vec2 pos = p.pos - linearInv.apply(here - p.origin);
    // The longer side takes the particle's size: a 64x32 picture at size 16 scales by 0.25 to
    // 16x8.
    float s = p.size / side;
    float c = std::cos(p.rotation * kRadians), sn = std::sin(p.rotation * kRadians);
    // Scale, then turn clockwise by the particle's rotation, then move to its place.
    Affine place{c * s, -sn * s, sn * s, c * s, pos.x, pos.y};
    Color4B tint{channel(p.color.r), channel(p.color.g), channel(p.color.b), channel(p.color.a)};
    ctx.addQuad(texture_.texture, src, place * quadToPicture, nodeToWorld, opacity, tint, blend_);
  }
}

}  // namespace eng
