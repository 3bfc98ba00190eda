#include "catalogue.h"
#include "style.h"

namespace assetgen {

void registerSharedArt(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
