/*
 * Fetches the text again on each call, since the asset holds only the path.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/Assets.h"

namespace velmora::inline engine {

std::string TextAsset::ReadText() const {
    return ReadContentFile(_file);
}

}  // namespace velmora::inline engine
