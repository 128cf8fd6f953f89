/*
 * Lists the ink colour and ink width that a tile holds.
 */
#include "engine/render/tiles/RuleTile.h"

namespace velmora::inline engine {

void RuleTile::Describe(Fields<RuleTile>& fields) {
    fields.Add("ink", &RuleTile::_ink).Add("inkWidth", &RuleTile::_inkWidth);
}

}  // namespace velmora::inline engine
