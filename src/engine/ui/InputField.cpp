/*
 * Keeps one line of UTF-8 text with a caret counted in code points and turns keyboard events into
 * edits. A single shared weak reference names the focused field, so focusing one field ends
 * editing in another. Update hands each event to the editing methods; these change the text and
 * caret, redraw through Show, and only then notify listeners. Offsets into the string are bytes,
 * so each edit first converts the caret with ByteOffset.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace merrowin::engine {

namespace {

WeakRef<InputField>& Focused() {
    static WeakRef<InputField> focused;
    return focused;
}

// UTF-8 bytes of the form 10xxxxxx continue a code point. "é" is C3 A9: A9 & C0 gives 80, so only
// C3 counts as a start.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

// The byte offset of code point `index` (the end when past it).
std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    // The index drops only at bytes that start a code point. For index 2 in "aéb" it passes a,
    // then C3, skips A9 and stops at byte 3.
    for (; at < text.size(); ++at)
        if (!IsContinuation(text[at]) && index-- == 0) break;
    return at;
}

} // namespace

// The three streams are left out, so a clone starts without the original's subscribers.
InputField::InputField(const InputField& other)
    : Selectable(other), mText(other.mText), mLimit(other.mLimit), mCaret(other.mCaret),
      mTextComponent(other.mTextComponent), mPlaceholder(other.mPlaceholder) {}

// The copied references still name the original's components; the map swaps in their clones.
void InputField::OnAfterClone(const CloneMap& map) {
    Selectable::OnAfterClone(map);
    mTextComponent = map.Map(mTextComponent.Get());
    mPlaceholder = map.Map(mPlaceholder.Get());
}

void InputField::SetText(std::string text) {
    // Cutting at a code point boundary keeps a multi-byte character whole.
    if (mLimit > 0 && CodePoints(text) > mLimit) text.resize(ByteOffset(text, mLimit));
    // Compared before the move. Setting equal text still sends the caret to the end but notifies
    // nobody.
    const bool changed = text != mText;
    mText = std::move(text);
    mCaret = CodePoints(mText);
    Show();
    if (changed) mChanged.OnNext(mText);
}

// Setting the text again applies the new limit at once; it also moves the caret to the end, even
// when nothing is cut.
void InputField::SetCharacterLimit(std::size_t limit) {
    mLimit = limit;
    SetText(mText);
}

void InputField::SetCaretPosition(std::size_t position) {
    mCaret = std::min(position, CodePoints(mText));
    Show();
}

void InputField::SetTextComponent(TextGraphic* text) {
    mTextComponent = text;
    if (text) text->SetRichText(false); // what players type shows as typed
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    mPlaceholder = placeholder;
    Show();
}

bool InputField::IsFocused() const {
    return Focused().Get() == this;
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsInteractable()) return;
    // The other field's end-of-edit event goes out before this field takes the focus.
    if (InputField* other = Focused().Get()) other->DeactivateInputField();
    Focused() = this;
    Show();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // Cleared before Show so the caret is not drawn, and before the event so a listener calling
    // back in returns at once.
    Focused() = nullptr;
    Show();
    mEnded.OnNext(mText);
}

void InputField::InsertText(std::string_view utf8) {
    if (!IsFocused() || !IsInteractable()) return;
    std::string inserted;
    std::size_t count = CodePoints(mText);
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t end = at + 1;
        while (end < utf8.size() && IsContinuation(utf8[end]))
            ++end;
        const std::string_view point = utf8.substr(at, end - at);
        at = end;
        if (point == "\n" || point == "\r") continue; // one line
        // Checked per code point, so a long paste is cut, not refused: with limit 5 and four
        // present, "abc" adds only "a". Skipped line breaks use up no room.
        if (mLimit > 0 && count >= mLimit) break;
        inserted += point;
        ++count;
    }
    if (inserted.empty()) return;
    mText.insert(ByteOffset(mText, mCaret), inserted);
    mCaret += CodePoints(inserted);
    Show();
    mChanged.OnNext(mText);
}

void InputField::Backspace() {
    if (!IsFocused() || !IsInteractable() || mCaret == 0) return;
    // With "aé" and the caret at 2 this gives bytes 1 to 3, so both bytes of "é" go.
    const std::size_t from = ByteOffset(mText, mCaret - 1), to = ByteOffset(mText, mCaret);
    mText.erase(from, to - from);
    --mCaret;
    Show();
    mChanged.OnNext(mText);
}

void InputField::MoveCaret(int codePoints) {
    if (!IsFocused()) return;
    // Signed, so a step left from 0 stays at 0 and does not wrap; SetCaretPosition bounds the
    // other end.
    const long moved = static_cast<long>(mCaret) + codePoints;
    SetCaretPosition(moved < 0 ? 0 : static_cast<std::size_t>(moved));
}

void InputField::Submit() {
    if (!IsFocused()) return;
    // Submit listeners run before end-of-edit listeners.
    mSubmitted.OnNext(mText);
    DeactivateInputField();
}

void InputField::OnPointerClick() {
    ActivateInputField();
}

void InputField::Update() {
    if (!IsFocused()) return;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    const WeakRef<InputField> self(this);
    for (const KeyboardInput::Event& event : engine->GetKeyboard().Events()) {
        // A listener may end editing or destroy the field in mid-loop, so both are checked before
        // each event. Events after an Enter are thus dropped by this field.
        if (!self.Get() || !IsFocused()) return;
        if (event.isText) {
            InsertText(event.text);
            continue;
        }
        switch (event.key) {
        case Key::Backspace:
            Backspace();
            break;
        case Key::Enter:
            Submit();
            break;
        case Key::Left:
            MoveCaret(-1);
            break;
        case Key::Right:
            MoveCaret(1);
            break;
        case Key::Escape:
            DeactivateInputField();
            break;
        }
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Show() {
    if (TextGraphic* text = mTextComponent.Get()) {
        // The caret mark goes into a copy, never into mText: "ab" with the caret at 1 shows as
        // "a|b".
        std::string shown = mText;
        if (IsFocused()) shown.insert(ByteOffset(shown, mCaret), "|");
        text->SetText(std::move(shown));
    }
    if (Graphic* placeholder = mPlaceholder.Get()) placeholder->SetEnabled(mText.empty());
}

} // namespace merrowin::engine
