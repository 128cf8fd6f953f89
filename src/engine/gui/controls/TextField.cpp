/*
 * Edits a TextBuffer and mirrors it into a label, a placeholder and a caret through Refresh, which
 * has to follow a change of text or selection. A press, selection or submit begins the editing,
 * and from the next frame on OnFrame feeds device events to Handle. Typing and erasing meet in
 * ReplaceSelection, which raises the change event. StopEditing ends it silently, FinishEditing
 * also raises OnEndEdit, and Confirm and Revert build on that.
 */
#include "engine/gui/controls/TextField.h"

#include "engine/gui/graphics/Text.h"
#include "engine/gui/graphics/TextCaret.h"
#include "engine/input/Devices.h"
#include "engine/platform/SystemClipboard.h"
#include "engine/text/Utf8.h"

namespace velmora::inline engine {
namespace {

constexpr char32_t MASK_CHARACTER = U'•';

bool IsEnter(EKey key) {
    return key == EKey::Enter || key == EKey::KeypadEnter;
}

}  // namespace

void TextField::Describe(Fields<TextField>& fields) {
    fields.Inherit<Control>()
        .Add("label", &TextField::_label)
        .Add("placeholder", &TextField::_placeholder)
        .Add("caret", &TextField::_caret)
        .Add("value", &TextField::ReadInitialValue)
        .Add("maxLength", &TextField::_maxLength)
        .Add("masked", &TextField::_isMasked)
        .Add("multiLine", &TextField::_isMultiLine)
        .Add("onValueChanged", &TextField::OnValueChanged)
        .Add("onEndEdit", &TextField::OnEndEdit)
        .Add("onSubmitted", &TextField::OnSubmitted)
        .Operation("BeginEditing", &TextField::BeginEditing)
        .Operation("Clear", &TextField::Clear);
}

void TextField::ReadInitialValue(const std::string& value) {
    // Only fills the buffer; the label follows with the Refresh in OnEnable.
    _buffer.Assign(Utf8::Decode(value));
}

void TextField::OnEnable() {
    Control::OnEnable();
    _label->SetOverflow(EOverflow::Spill);
    _label->SetWraps(_isMultiLine);
    Refresh();
}

void TextField::OnDisable() {
    // Not FinishEditing: a field that is disabled raises no OnEndEdit.
    StopEditing();
    Control::OnDisable();
}

void TextField::SetValue(std::string_view value) {
    const std::string before = Value();
    SetValueQuietly(value);
    // Compares after filtering, so input that is cut down to the present text raises nothing.
    if (Value() != before) OnValueChanged.Raise(Value());
}

void TextField::SetValueQuietly(std::string_view value) {
    if (value == Value()) return;
    _buffer.Assign(Acceptable(value, 0));
    Refresh();
}

void TextField::SetMasked(bool isMasked) {
    _isMasked = isMasked;
    Refresh();
}

Text* TextField::Placeholder() const {
    return _placeholder;
}

void TextField::BeginEditing() {
    if (_isEditing || !IsUsable()) return;
    // Set before Select, so that if this leads to OnSelect, the BeginEditing there returns at
    // once.
    _isEditing = true;
    _editingSince = Time::Frame();
    _valueBeforeEditing = Value();
    SelectRange(0, _buffer.Length());
    Select();
}

void TextField::StopEditing() {
    // Refresh hides the caret and scrolls the label back to its start; a second call does nothing.
    if (std::exchange(_isEditing, false)) Refresh();
}

void TextField::FinishEditing() {
    if (!_isEditing) return;
    StopEditing();
    OnEndEdit.Raise(Value());
}

void TextField::Confirm() {
    FinishEditing();
    OnSubmitted.Raise(Value());
}

void TextField::Revert() {
    // Comes first, so that OnEndEdit already carries the restored text. It raises OnValueChanged
    // if the text differed.
    SetValue(_valueBeforeEditing);
    FinishEditing();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Has to be found before BeginEditing, whose Refresh may scroll the label and put another
    // character under the same point.
    const std::size_t caret = CaretAt(event.position);
    BeginEditing();
    if (!_isEditing) return;
    if (event.clickCount > 1) {
        _buffer.SelectWordAt(caret);
        return Refresh();
    }
    // Replaces the selection of the whole text that BeginEditing makes.
    SelectRange(caret, caret);
}

void TextField::OnDrag(const PointerEvent& event) {
    if (_isEditing) SelectRange(_buffer.Anchor(), CaretAt(event.position));
}

void TextField::OnSelect() {
    BeginEditing();
    OnSelected.Raise();
}

void TextField::OnDeselect() {
    FinishEditing();
    OnDeselected.Raise();
}

void TextField::OnSubmit() {
    BeginEditing();
}

void TextField::OnMove(ENavigation direction) {
    const bool isVertical = direction == ENavigation::Up || direction == ENavigation::Down;
    // While editing, a move that the text can use must not also change the selected control. Up
    // and down mean nothing to a single line, so they still navigate.
    if (!_isEditing || (isVertical && !_isMultiLine)) Control::OnMove(direction);
}

void TextField::OnFrame() {
    if (_isEditing && !IsUsable()) StopEditing();
    // The press that began the editing is not meant for the text.
    if (_editingSince == Time::Frame()) return;
    for (const DeviceEvent& event : Devices::Events()) {
        // Checked for each event, since an Enter or Escape among them ends the editing and what
        // follows it is no longer for this text.
        if (_isEditing) Handle(event);
    }
}

void TextField::Handle(const DeviceEvent& event) {
    using enum EDeviceEvent;
    if (event.kind == Text) Type(event.text);
    if (event.kind == KeyDown || event.kind == KeyRepeat) HandleKey(event);
    if (event.kind == GamepadDown && event.gamepadButton == EGamepadButton::South) Confirm();
    // Keeps the edited text, unlike Escape.
    if (event.kind == GamepadDown && event.gamepadButton == EGamepadButton::East) FinishEditing();
}

void TextField::HandleKey(const DeviceEvent& event) {
    const auto [shift, ctrl, alt] = event.modifiers;
    const std::size_t caret = _buffer.Caret();
    // In a multi-line field, Enter breaks the line and Ctrl with Enter confirms.
    if (IsEnter(event.key) && _isMultiLine && !ctrl) return Type("\n");
    // Repeats of a held key do not confirm.
    if (IsEnter(event.key) && event.kind == EDeviceEvent::KeyDown) return Confirm();
    if (event.key == EKey::Escape) return Revert();
    // Subtracts 1, or 0 at the start, where the unsigned index would wrap round.
    if (event.key == EKey::Backspace) return EraseTowards(ctrl ? _buffer.WordStartBefore(caret) : caret - (caret > 0));
    if (event.key == EKey::Delete) return EraseTowards(ctrl ? _buffer.WordEndAfter(caret) : caret + 1);
    if (const auto moved = CaretAfter(event)) return SelectRange(shift ? _buffer.Anchor() : *moved, *moved);
    // Some layouts type characters with both of these held.
    if (ctrl && !alt) HandleShortcut(event.letter);
}

void TextField::HandleShortcut(char letter) {
    if (letter == 'a') SelectRange(0, _buffer.Length());
    if (letter == 'v') Type(SystemClipboardText());
    // A masked text can still be selected whole and pasted into, but not copied or cut.
    if (_isMasked || _buffer.SelectionLength() == 0) return;
    if (letter == 'c' || letter == 'x') SetSystemClipboardText(_buffer.Selected());
    // With a selection present, EraseTowards ignores the position and erases the selection.
    if (letter == 'x') EraseTowards(_buffer.Caret());
}

std::optional<std::size_t> TextField::CaretAfter(const DeviceEvent& key) const {
    const std::size_t caret = _buffer.Caret();
    // Without Shift, an arrow leaves a selection at its edge instead of taking a step: from 3 to
    // 7, Left goes to 3 and Right to 7.
    const bool collapses = _buffer.SelectionLength() > 0 && !key.modifiers.shift;
    const Paragraph& paragraph = _label->Block().Content();
    switch (key.key) {
        case EKey::Left:
            if (key.modifiers.ctrl) return _buffer.WordStartBefore(caret);
            return collapses ? _buffer.SelectionBegin() : caret - (caret > 0);
        case EKey::Right:
            if (key.modifiers.ctrl) return _buffer.WordEndAfter(caret);
            return collapses ? _buffer.SelectionEnd() : caret + 1;
        case EKey::Home: return paragraph.CaretNear(0, paragraph.LineOfCaret(caret));
        case EKey::End: return paragraph.CaretNear(Paragraph::UNLIMITED, paragraph.LineOfCaret(caret));
        case EKey::Up: return CaretOnLine(1);
        case EKey::Down: return CaretOnLine(-1);
        default: return std::nullopt;
    }
}

std::size_t TextField::CaretOnLine(float linesUp) const {
    const Box caret = _label->Block().CaretBounds(_buffer.Caret());
    // One caret height from the caret's centre lies in the neighbouring line: for a caret 20 high
    // centred at 50, Up looks at 70.
    return _label->Block().CaretNear(caret.Centre() + caret.Size() * linesUp);
}

std::size_t TextField::CaretAt(Vec2 screenPoint) const {
    return _label->Block().CaretNear(_label->Area().ScreenToLocal(screenPoint));
}

void TextField::Type(std::string_view text) {
    // The selection is about to be replaced and does not count. With a limit of 10, a length of 8
    // and 3 selected, 5 are kept and 5 may come in.
    const std::u32string accepted = Acceptable(text, _buffer.Length() - _buffer.SelectionLength());
    // Text that is rejected entirely leaves the selection alone.
    if (!accepted.empty()) ReplaceSelection(accepted);
}

void TextField::EraseTowards(std::size_t position) {
    // Without a selection, the stretch up to the position becomes one, so erasing is always a
    // replacement by nothing.
    if (_buffer.SelectionLength() == 0) _buffer.Select(_buffer.Caret(), position);
    ReplaceSelection({});
}

void TextField::ReplaceSelection(std::u32string_view characters) {
    const std::string before = Value();
    _buffer.Replace(characters);
    Refresh();
    if (Value() != before) OnValueChanged.Raise(Value());
}

void TextField::SelectRange(std::size_t anchor, std::size_t caret) {
    _buffer.Select(anchor, caret);
    Refresh();
}

std::u32string TextField::Acceptable(std::string_view text, std::size_t lengthKept) const {
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, [&](char32_t c) { return Utf8::IsControl(c) && !(_isMultiLine && c == U'\n'); });
    const auto limit = static_cast<std::size_t>(_maxLength);
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is already over
    // the limit: 12 kept of 10 leaves room for 0.
    return _maxLength > 0 ? characters.substr(0, limit - std::min(limit, lengthKept)) : characters;
}

void TextField::Refresh() {
    // One dot for each character keeps caret positions the same in the label and the buffer.
    _label->SetText(_isMasked ? Utf8::Encode(std::u32string(_buffer.Length(), MASK_CHARACTER)) : Value());
    if (_placeholder) _placeholder->Object().SetActive(_buffer.Length() == 0);
    if (_isEditing) {
        _caret->Show(_buffer.Anchor(), _buffer.Caret());
        ScrollToCaret();
    } else {
        _caret->Hide();
        _label->Area().SetAnchoredPosition({});
    }
}

void TextField::ScrollToCaret() {
    const TextBlock& block = _label->Block();
    const Box view = block.Frame().box;
    const Box caret = block.CaretBounds(_buffer.Caret());
    const Box all = block.Bounds().Including(caret).Including(view);
    // Keeps the present offset unless it would show space beyond the text: in a view from 0 to
    // 100, a text from 0 to 250 allows offsets from -150 to 0.
    Vec2 offset = glm::min(glm::max(_label->Area().AnchoredPosition(), view.max - all.max), view.min - all.min);
    // Then shifts only as far as the caret needs. In that view, a caret from 180 to 182 turns an
    // offset of 0 into -82, while -100 stays.
    offset = glm::min(glm::max(offset, view.min - caret.min), view.max - caret.max);
    _label->Area().SetAnchoredPosition({offset.x, _isMultiLine ? offset.y : 0});
}

}  // namespace velmora::inline engine
