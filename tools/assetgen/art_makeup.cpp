#include "catalogue.h"
#include "style.h"

namespace assetgen {

void registerMakeupArt(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
