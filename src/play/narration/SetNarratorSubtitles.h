#pragma once

#include "engine/scene/Component.h"
#include "play/narration/NarratorData.h"
#include "play/narration/SRTParser.h"

namespace velmora {

inline namespace engine {
class Text;
}  // namespace engine

/// Shows an introduction's cues, by the clock on the wall as its voice does.
class SetNarratorSubtitles final : public Component {
public:
    static void Describe(Fields<SetNarratorSubtitles>& fields);

    void StartSubtitles(const AssetRef<NarratorData>& narrator);
    void EmptySubtitles();

private:
    void OnStart() override;

    Routine ShowCues(std::vector<Subtitle> subtitles);
    void ClearCue() const;

    Ref<Text> _subtitleText;
    Ref<SceneObject> _background;
};

}  // namespace velmora
