/*
 * Fills a clip from its data and rejects one without a file or a positive length, by which a
 * looping voice later divides.
 */
#include "engine/audio/AudioClip.h"

namespace velmora::inline engine {

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Add("file", &AudioClip::_file).Add("seconds", &AudioClip::_seconds).Add("streamed", &AudioClip::_streamed);
}

void AudioClip::ReadFrom(const DataNode& node, const FieldTable& fields) {
    Asset::ReadFrom(node, fields);
    if (_file.empty() || _seconds <= 0) node.Fail("a clip needs a file and a length");
}

}  // namespace velmora::inline engine
