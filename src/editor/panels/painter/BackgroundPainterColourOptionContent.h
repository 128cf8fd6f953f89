#pragma once

#include "editor/panels/colour/ColourOptionContent.h"

namespace velmora {

/// The ground painter's palette, with the eraser as one more swatch. A pick loads the brush and starts painting.
class BackgroundPainterColourOptionContent final : public ColourOptionContent {
public:
    static void Describe(Fields<BackgroundPainterColourOptionContent>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnSelectedColourChange(ColourOption* previous, ColourOption* next) override;

    void OnVisitedTilemapChanged(int index);
    void DeselectEraser() const;

    Ref<ColourOption> _clearOption;
};

}  // namespace velmora
