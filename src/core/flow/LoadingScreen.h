#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Term.h"

namespace velmora {

inline namespace engine {
class Image;
class Text;
}  // namespace engine

/// Covers the screen while the game starts and while scenes and maps load.
class LoadingScreen final : public Component {
public:
    static constexpr int LOADING_SCREEN_COUNT = 2;

    static void Describe(Fields<LoadingScreen>& fields);

    /// Whether it was last asked to be open, even if it does not exist.
    static bool IsOpen() { return _isOpen; }
    static void Open(bool resetProgress);
    static void Open(const Term& loadingText, bool resetProgress);
    static void Close();
    /// From 0 to 1.
    static void SetLoadingProgress(float progress);
    static void SetLoadingProgressInfo(const Term& info);

private:
    /// The instance, or else nothing and a warning.
    static LoadingScreen* InstanceFor(std::string_view operation, std::string_view consequence);

    void OnCreate() override;
    Routine AddImagery(int number);
    void Show(const Term& text, bool resetProgress);

    static inline Ref<LoadingScreen> _instance;
    static inline bool _isOpen = false;

    Ref<Image> _loadingProgressBar;
    Ref<Text> _loc;
    Term _defaultText;
    Ref<SceneObject> _loadingImageryParent;
    std::vector<Ref<SceneObject>> _loadingScreens;
};

}  // namespace velmora
