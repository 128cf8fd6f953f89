#pragma once

#include "characters/animation/AnimationSub.h"
#include "characters/skin/SkinSub.h"
#include "editor/tools/selectmenu/ISelectMenuButton.h"
#include "engine/scene/Template.h"
#include "map/movement/PathSub.h"

namespace velmora {

/// A button of the character's group that is shown while the selected object has a `T`.
template <class T>
class SelectMenuFollower : public ButtonAction {
public:
    /// Tells whether it is shown.
    bool AttemptLink(const Selectable* selectable) {
        _target = selectable ? selectable->GetComponent<T>() : nullptr;
        Object().SetActive(_target);
        return _target;
    }

protected:
    Ref<T> _target;
};

/// Starts editing the path that the character walks.
class SelectMenuPathEditorButton final : public SelectMenuFollower<PathSub> {
public:
    void OnPressed() override;

    static inline Event<> OnPathEditorStarted;
};

/// Opens the picker of what the character does while it stands.
class SelectMenuIdleAnimationButton final : public SelectMenuFollower<AnimationSub> {
public:
    static void Describe(Fields<SelectMenuIdleAnimationButton>& fields);

    void OnPressed() override;

private:
    AssetRef<Template> _animationPickerWindow;
};

/// Opens the character editor, and leads the two buttons above.
class SelectMenuCharacterEditorButton final : public SelectMenuButton<SkinSub> {
public:
    static void Describe(Fields<SelectMenuCharacterEditorButton>& fields);

    void OnSelectionChanged(Selectable* selectable) override;
    void OnPressed() override;

private:
    bool Accepts(const SkinSub& skin) const override;
    void Refresh() override { Object().SetActive(_target); }

    Ref<SelectMenuPathEditorButton> _pathEditorButton;
    Ref<SelectMenuIdleAnimationButton> _idleAnimButton;
};

}  // namespace velmora
