// Particle descriptions: the widely used XML property-list particle format ("starlight.plist",
// "Tool_Completion_Particle.plist"). Keys not present take the defaults below.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "render/image.h"

namespace eng {

// GL blend factors as the files spell them.
inline constexpr int kBlendZero = 0;
inline constexpr int kBlendOne = 1;
inline constexpr int kBlendSrcAlpha = 770;
inline constexpr int kBlendOneMinusSrcAlpha = 771;
inline constexpr int kBlendDstColor = 774;

enum class EmitterMode { Gravity = 0, Radius = 1 };

struct ParticleDescription {
  int maxParticles = 0;
  float duration = -1;     // seconds; -1 emits for ever
  float emissionRate = 0;  // particles per second: emissionRate, else maxParticles / lifespan
  float lifespan = 0, lifespanVariance = 0;
  float angle = 0, angleVariance = 0;  // degrees, counter-clockwise from +x
  Vec2 sourcePosition, sourcePositionVariance;
  EmitterMode mode = EmitterMode::Gravity;

  // Gravity mode.
  Vec2 gravity;
  float speed = 0, speedVariance = 0;
  float radialAcceleration = 0, radialAccelerationVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

  // Radius mode: particles start at maxRadius and go to minRadius while circling.
  float maxRadius = 0, maxRadiusVariance = 0;
  float minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees per second

  float startSize = 0, startSizeVariance = 0;
  float finishSize = -1, finishSizeVariance = 0;  // -1: the start size throughout
  Color4F startColor, startColorVariance{0, 0, 0, 0};
  Color4F finishColor, finishColorVariance{0, 0, 0, 0};
  float rotationStart = 0, rotationStartVariance = 0;  // spin, degrees
  float rotationEnd = 0, rotationEndVariance = 0;

  int blendSource = kBlendOne;
  int blendDestination = kBlendOneMinusSrcAlpha;

  std::string textureFileName;
  ImagePtr embeddedTexture;  // decoded from textureImageData, null if the file has none
};

// Parses a description. On failure returns nullopt with what is wrong (the caller adds the file
// name). Not fatal, and reported together in `warning`: broken embedded texture data (the
// texture is then looked up by textureFileName), and numbers beyond what a phone can draw
// (more than 2000 particles, 10000 a second, 1024 points across or 60 seconds of life), which
// are cut to those limits, or non-finite ones, which keep their defaults.
std::optional<ParticleDescription> parseParticleDescription(std::string_view xml,
                                                            std::string* error,
                                                            std::string* warning = nullptr);

// Reads and parses a file from the assets directory (or an absolute path). Messages name the
// file: "cannot load particle file starlight.plist: ...".
std::optional<ParticleDescription> loadParticleDescription(const std::string& file,
                                                           std::string* error,
                                                           std::string* warning = nullptr);

// The description of a file, read and parsed once: later calls give the same object without
// touching the file, and a file that failed gives null again without reading it. Its messages
// go to the log once, at the first call. Main thread only.
std::shared_ptr<const ParticleDescription> cachedParticleDescription(const std::string& file);
// Forgets every cached description (tests that rewrite files).
void clearParticleDescriptions();

}  // namespace eng
