#include "catalogue.h"
#include "style.h"

namespace assetgen {

void registerLegSpaArt(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
