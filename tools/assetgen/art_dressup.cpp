#include "catalogue.h"
#include "style.h"

namespace assetgen {

void registerDressupArt(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
