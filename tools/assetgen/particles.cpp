#include "catalogue.h"

namespace assetgen {

void registerParticles(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
