#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Text;
}  // namespace engine

/// Shows the hint of the highlighted objective.
class HintDisplay final : public Component {
public:
    static void Describe(Fields<HintDisplay>& fields);

    void SetHintText(const std::string& hint);

private:
    Ref<Text> _hintText;
    /// Shown while there is no hint.
    Ref<SceneObject> _placeholder;
};

}  // namespace velmora
