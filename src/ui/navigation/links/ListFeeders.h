#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps the list linker beside it supplied with the link items below it.
class ControllerNavigationLinkChildrenList final : public Component {
public:
    void SetDirty() { _isDirty = true; }

private:
    void OnChildrenChanged() override { SetDirty(); }
    void OnFrame() override;

    bool _isDirty = true;
};

/// Keeps the list linker beside it supplied with the cells of a grid layout, and with the grid's number of columns.
class GridLayoutGroupNavigationLink final : public Component {
public:
    void LinkGrid() { _isDirty = true; }

private:
    void OnEnable() override { LinkGrid(); }
    void OnChildrenChanged() override { LinkGrid(); }
    void OnFrame() override;

    Routine LinkOnceLaidOut();

    bool _isDirty = true;
};

}  // namespace velmora
