#pragma once

#include "engine/base/Colour.h"
#include "play/list/ObjectivePreview.h"

namespace velmora {

/// Shows the map's hidden objective, as a mere silhouette until the player has found a secret of the era.
class SecretObjectiveUIElement final : public ObjectivePreview {
public:
    static void Describe(Fields<SecretObjectiveUIElement>& fields);

private:
    void OnCreate() override;
    void OnPictureDrawn(bool succeeded) override;

    void OnObjectiveAdded(const ObjectivePtr& objective);
    void OnObjectiveFound(const ObjectivePtr& objective);
    void ClearVisuals();
    void HideHiddenPreview() const;

    Colour _hiddenColor = Colour::BLACK;
    Ref<SceneObject> _foundImage;
};

}  // namespace velmora
