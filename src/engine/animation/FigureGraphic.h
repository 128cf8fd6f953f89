#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/animation/Skeleton.h"
#include "engine/gui/graphics/Graphic.h"

namespace velmora::inline engine {

/// Draws a skeleton in the interface and plays one clip on it. The figure stands on the object's origin, at
/// `Sprite::PIXELS_PER_UNIT`, whatever the size of the rectangle.
class FigureGraphic final : public Graphic {
public:
    static void Describe(Fields<FigureGraphic>& fields);

    Skeleton& Figure() { return _figure; }
    const Skeleton& Figure() const { return _figure; }

    const AssetRef<Rig>& OwnRig() const { return _figure.OwnRig(); }
    /// Starts a bare figure that plays nothing.
    void SetRig(const AssetRef<Rig>& rig);

    /// Plays the rig's clip of that name from its start. False, and no change, when there is none.
    bool Play(std::string_view clip, bool loops);
    const AssetRef<MotionClip>& CurrentClip() const { return _clip; }

    Box DrawnBounds() const override;
    void Draw(DrawList& list, const Brush& brush) override;

    /// The clip has reached its end, which a looping one does again and again.
    Event<> OnCompleted;

private:
    void OnCreate() override;
    void OnFrame() override;

    Skeleton _figure;
    std::vector<std::string> _initialSkins;
    std::string _initialClip;
    AssetRef<MotionClip> _clip;
    float _time = 0;
    bool _loops = false;
    bool _isPlaying = false;
};

}  // namespace velmora::inline engine
