#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace velmora::inline engine {

/// A baked sound. Its length is known without opening the file, and so without a sound device.
class AudioClip final : public Asset {
public:
    static void Describe(Fields<AudioClip>& fields);

    /// The sound file's path within the content.
    const std::string& File() const { return _file; }
    float Seconds() const { return _seconds; }
    /// Whether it is read afresh for each play, rather than kept in memory.
    bool IsStreamed() const { return _streamed; }

protected:
    void ReadFrom(const DataNode& node, const FieldTable& fields) override;

private:
    std::string _file;
    float _seconds = 0;
    bool _streamed = false;
};

}  // namespace velmora::inline engine
