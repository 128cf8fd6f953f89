#pragma once

#include <optional>
#include <string>

#include "engine/gui/controls/Control.h"
#include "engine/text/TextBuffer.h"

namespace velmora::inline engine {

class Text;
class TextCaret;
struct DeviceEvent;

/// A text that the player edits, from when it is selected until Enter, Escape or another selection. Its `Text` fills a
/// masked parent, within which it is scrolled to the caret. It shows as on while it is being edited.
class TextField : public Control, public IDragTarget {
public:
    static void Describe(Fields<TextField>& fields);

    std::string Value() const { return _buffer.Value(); }
    /// Drops what the player could not have typed: control characters, and all beyond the length limit.
    void SetValue(std::string_view value);
    void SetValueQuietly(std::string_view value);
    void Clear() { SetValue({}); }

    /// In characters; 0 for no limit.
    void SetMaxLength(int characters) { _maxLength = characters; }
    /// Whether it shows dots and refuses to be copied.
    void SetMasked(bool isMasked);
    Text* Placeholder() const;

    /// Whether it takes what is typed.
    bool IsEditing() const { return _isEditing; }
    /// Selects the field and all of its text.
    void BeginEditing();
    /// Leaves it selected, and raises nothing.
    void StopEditing();

    bool ShowsAsOn() const override { return _isEditing; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    void OnMove(ENavigation direction) override;

    Event<const std::string&> OnValueChanged;
    /// The player has finished, in whichever way. Escape first brings back the text from before.
    Event<const std::string&> OnEndEdit;
    /// The player has finished with Enter or the gamepad's confirm button. It follows `OnEndEdit`.
    Event<const std::string&> OnSubmitted;
    Event<> OnSelected;
    Event<> OnDeselected;

protected:
    // Overrides call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() final;

    void ReadInitialValue(const std::string& value);
    void Handle(const DeviceEvent& event);
    void HandleKey(const DeviceEvent& event);
    void HandleShortcut(char letter);
    std::optional<std::size_t> CaretAfter(const DeviceEvent& key) const;
    std::size_t CaretOnLine(float linesUp) const;
    std::size_t CaretAt(Vec2 screenPoint) const;

    void Type(std::string_view text);
    void EraseTowards(std::size_t position);
    void ReplaceSelection(std::u32string_view characters);
    void SelectRange(std::size_t anchor, std::size_t caret);
    std::u32string Acceptable(std::string_view text, std::size_t lengthKept) const;
    void FinishEditing();
    void Confirm();
    void Revert();
    void Refresh();
    void ScrollToCaret();

    Ref<Text> _label;
    Ref<Text> _placeholder;
    Ref<TextCaret> _caret;
    int _maxLength = 0;
    bool _isMasked = false;
    bool _isMultiLine = false;

    TextBuffer _buffer;
    std::string _valueBeforeEditing;
    std::int64_t _editingSince = 0;
    bool _isEditing = false;
};

}  // namespace velmora::inline engine
