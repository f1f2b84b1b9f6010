// Selection is the control's own flag; the button lays itself out again so the selected
// background and title show at once.
#include "braintraining/SelectableButton.h"

using namespace engine;

SelectableButton* SelectableButton::create(Node* label, NinePatchSprite* background) {
    return createWith<SelectableButton>([&](SelectableButton* b) {
        return b->initWithLabelAndBackgroundSprite(label, background);
    });
}

SelectableButton* SelectableButton::create(NinePatchSprite* background) {
    return createWith<SelectableButton>(
        [&](SelectableButton* b) { return b->initWithBackgroundSprite(background); });
}

SelectableButton* SelectableButton::create(const std::string& title, const std::string& fontFile,
                                           float fontSize) {
    return createWith<SelectableButton>(
        [&](SelectableButton* b) { return b->initWithTitle(title, fontFile, fontSize); });
}

void SelectableButton::setSelected(bool selected) {
    ControlButton::setSelected(selected);
    needsLayout();
}
