#include "catalogue.h"
#include "style.h"

namespace assetgen {

void registerFaceSpaArt(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
