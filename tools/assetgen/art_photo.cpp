#include "catalogue.h"
#include "style.h"

namespace assetgen {

void registerPhotoArt(Catalogue& cat) { (void)cat; }

}  // namespace assetgen
