#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Graphic;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// Switches its image between its own icon and another.
class SwapImage final : public Component {
public:
    static void Describe(Fields<SwapImage>& fields);

    void SwapIcon(bool isSwapped);

private:
    AssetRef<Sprite> _otherIcon;
    AssetRef<Sprite> _originalIcon;
    Ref<Image> _image;
};

/// Dims a graphic while what it stands for is not available.
class AlphaChanger : public Component {
public:
    static void Describe(Fields<AlphaChanger>& fields);

    void ChangeAlpha(bool enabled);

protected:
    /// The object's own if not given.
    Ref<Graphic> _graphic;

private:
    float _alphaOnDisable = 0.5f;
    float _alphaOnEnable = 1;
};

class TextAlphaChanger final : public AlphaChanger {
public:
    static void Describe(Fields<TextAlphaChanger>& fields);
};

class ImageAlphaChanger final : public AlphaChanger {
public:
    static void Describe(Fields<ImageAlphaChanger>& fields);
};

}  // namespace velmora
