#pragma once

#include "engine/Reactive.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace merrowin::engine {

class TextGraphic;
class Graphic;

// A one-line text the player types. A tap focuses it (one field at a time); typed text goes in at the
// caret, up to the character limit (code points; 0: no limit); Backspace removes the code point
// before the caret; Enter submits (the submit stream gets the text) and ends editing. The text shows
// in its text component in plain-text mode, with the caret as '|' while focused; the placeholder shows
// while the text is empty. The window backend feeds typed text and keys through the engine's
// keyboard input.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;
    const std::string& GetText() const { return mText; }
    // Cut to the character limit; the caret goes to the end.
    void SetText(std::string text);
    std::size_t CharacterLimit() const { return mLimit; }
    void SetCharacterLimit(std::size_t limit);
    // The caret, in code points from the start.
    std::size_t CaretPosition() const { return mCaret; }
    void SetCaretPosition(std::size_t position);
    TextGraphic* TextComponent() const { return mTextComponent.Get(); }
    void SetTextComponent(TextGraphic* text);
    Graphic* Placeholder() const { return mPlaceholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // Editing, as the keyboard does it (only while focused and interactable).
    void InsertText(std::string_view utf8);
    void Backspace();
    void MoveCaret(int codePoints);
    void Submit();

    Observable<std::string> OnValueChanged() const { return mChanged.AsObservable(); }
    Observable<std::string> OnSubmit() const { return mSubmitted.AsObservable(); }
    Observable<std::string> OnEndEdit() const { return mEnded.AsObservable(); }

    void OnPointerClick() override;
    void OnAfterClone(const CloneMap& map) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new InputField(*this));
    }

protected:
    void Update() override;
    void OnDisable() override;

private:
    InputField(const InputField& other);
    void Show();

    std::string mText;
    std::size_t mLimit = 0;
    std::size_t mCaret = 0;
    WeakRef<TextGraphic> mTextComponent;
    WeakRef<Graphic> mPlaceholder;
    Subject<std::string> mChanged;
    Subject<std::string> mSubmitted;
    Subject<std::string> mEnded;
};

} // namespace merrowin::engine
