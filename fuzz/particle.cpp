// Particle descriptions, embedded textures included: whatever reads stays within what a phone
// can draw, and a system made from it runs and draws without undefined arithmetic.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/log.h"
#include "base/random.h"
#include "render/compositor.h"
#include "resources/particle_description.h"
#include "resources/texture_cache.h"
#include "scene/draw.h"
#include "scene/particle_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    eng::setLogSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error, warning;
  auto d = eng::parseParticleDescription(text, &error, &warning);
  if (!d) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (d->maxParticles < 0 || d->maxParticles > 2000 || !(d->emissionRate <= 10000) ||
      !(d->startSize <= 1024) || !(d->lifespan <= 60))
    __builtin_trap();

  eng::Random::global().seed(1);
  eng::RefPtr<eng::Node> root(eng::Node::create());
  eng::ParticleSystem* p = eng::ParticleSystem::createWithDescription(*d, "fuzz.plist");
  root->addChild(p);
  p->setPosition(48, 48);
  for (int frame = 0; frame < 12; ++frame) p->update(1.0f / 12);
  eng::DrawList list;
  eng::buildDrawList(root.get(), eng::designToFrame({96, 96}, {96, 96}), list, {96, 96});
  eng::Image target(96, 96);
  static eng::Compositor compositor(1);
  compositor.composite(target, list);
  eng::AutoreleasePool::current().drain();
  // An embedded texture is registered under its file name, a missing file remembered: forget
  // both, so the cache does not grow from input to input. (Containers that keep their largest
  // size still make libFuzzer stop its leak check per input; it checks at the end of the run.)
  eng::TextureCache::instance().removeAll();
  return 0;
}
