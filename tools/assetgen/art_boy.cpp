#include "catalogue.h"
#include "style.h"

namespace assetgen {

void registerBoyArt(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
