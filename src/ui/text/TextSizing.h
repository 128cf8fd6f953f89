#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Rect;
class Text;
}  // namespace engine

/// Keeps a rectangle as large as a text needs, within limits.
class TextBasedRectTransformScale : public Component {
public:
    using ScaleEvent = Event<>;

    static void Describe(Fields<TextBasedRectTransformScale>& fields);

    Ref<Text> TooltipText() const { return _text; }
    /// None changes nothing.
    void SetTooltipText(Text* text);
    bool IsFinished() const { return _isFinished; }
    /// The room around the text, both sides together.
    Vec2 Padding() const { return _padding; }

    virtual void Scale();
    Vec2 GetAppliedScale() const;
    void SetAppliedScale(Vec2 size);

    ScaleEvent OnFinishedScale;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Text> _text;
    Vec2 _maxSize{200, 100};
    Vec2 _minSize{50, 20};
    Vec2 _padding{};
    Ref<Rect> _rectTransform;
    bool _isFinished = false;
};

/// Gives all text-sized boxes in and below its object the size of the largest.
class UniformTextBasedScale final : public Component {
public:
    void CheckScalesFinished();
    void CreateUniformScale(Vec2 size);

private:
    void OnStart() override;

    std::vector<Ref<TextBasedRectTransformScale>> _childTextBasedRectTransformScales;
    Vec2 _maxScale{};
};

/// Shrinks all its children alike until the largest fits.
class UniformlyResizeChildren final : public Component {
public:
    static void Describe(Fields<UniformlyResizeChildren>& fields);

    void Resize();
    /// The same within other limits, which are kept for the next time.
    void ResizeWithin(Vec2 limits);

private:
    void OnCreate() override;

    bool _onAwake = true;
    float _widthLimit = 111;
    float _heightLimit = 146;
};

}  // namespace velmora
