#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Text;
}
class ScaleTween;

/// Shows a count against its limit, and flashes when the limit turns something away.
class MapCounter : public Component {
public:
    static void Describe(Fields<MapCounter>& fields);

protected:
    /// Shows the present count, and listens for changes.
    virtual void BeginCounting() = 0;

    void Show(int count, int limit) const;
    void Flash();

private:
    void OnStart() override;

    Routine Highlight();

    Ref<Text> _text;
    Colour _highlightColour{1, 0, 0, 1};
    Ref<ScaleTween> _scaleTween;
    float _duration = 1;
    RoutineHandle _highlightRoutine;
};

}  // namespace velmora
