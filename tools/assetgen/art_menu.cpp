#include "catalogue.h"
#include "style.h"

namespace assetgen {

void registerMenuArt(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
