#include "catalogue.h"

namespace assetgen {

void registerSounds(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
