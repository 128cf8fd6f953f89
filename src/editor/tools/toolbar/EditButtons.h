#pragma once

#include "editor/tools/toolbar/ToolbarButton.h"

namespace velmora {

/// A button that follows the undo history.
class HistoryButton : public ToolbarButton {
private:
    void OnCreate() override;
};

class UndoButton final : public HistoryButton {
public:
    void OnPressed() override;

private:
    bool IsAvailable() const override;
};

class RedoButton final : public HistoryButton {
public:
    void OnPressed() override;

private:
    bool IsAvailable() const override;
};

class CopyButton final : public SelectionButton {
public:
    void OnPressed() override;
};

class CutButton final : public SelectionButton {
public:
    void OnPressed() override;
};

class DeleteButton final : public SelectionButton {
public:
    void OnPressed() override;
};

/// Pastes where the originals lay, since the pointer is on the button.
class PasteButton final : public ToolbarButton {
public:
    void OnPressed() override;

private:
    void OnCreate() override;
    bool IsAvailable() const override;
};

/// Holds a place for a menu that does not exist, and so can never be pressed.
class ShiftEditButton final : public ToolbarButton {
public:
    void OnPressed() override {}

private:
    bool IsAvailable() const override { return false; }
};

}  // namespace velmora
