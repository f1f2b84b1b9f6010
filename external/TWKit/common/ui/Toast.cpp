// The toast panel: sized around its text each time it is shown.
#include "external/TWKit/common/ui/Toast.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {
constexpr float kLineWidth = 700;
}  // namespace

Toast* Toast::create(const Rect& capInsets, const std::string& imageFile) {
    return createWith<Toast>([&](Toast* t) { return t->init(capInsets, imageFile); });
}

bool Toast::init(const Rect& capInsets, const std::string& imageFile) {
    if (!initWithFile(imageFile, capInsets))
        return false;
    label = BitmapLabel::create("", "fonts/korinna-46.fnt", kLineWidth, TextAlignment::Center);
    if (!label)
        return false;
    label->setScale(0.6f);
    label->setColor(Color3B{238, 202, 128});
    addChild(label);
    setPosition(300, 900);
    setVisible(false);
    return true;
}

void Toast::show(const char* text, float delay) {
    if (getNumberOfRunningActions() > 0)
        return;
    present(text, delay, 0);
}

void Toast::showReplacing(const char* text) {
    stopAllActions();
    label->stopAllActions();
    // A message already up is not faded out and in again: its text changes where it stands.
    present(text, 0, isVisible() ? getOpacity() : 0);
}

void Toast::present(const char* text, float delay, uint8_t opacity) {
    // The label is as wide as its line width when one is set; the panel follows the text, so
    // the text is measured unwrapped and wrapped only when it is wider than the line.
    label->setLineWidth(0);
    label->setString(text ? text : "");
    if (label->getContentSize().width > kLineWidth)
        label->setLineWidth(kLineWidth);
    const Size textSize = label->getContentSize();
    const float scale = label->getScale();
    setContentSize(Size{textSize.width * scale + 25, textSize.height * scale + 30});
    label->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f + 2);
    setOpacity(opacity);
    setVisible(true);
    runAction(Sequence::create({DelayTime::create(delay), FadeIn::create(0.2f),
                                DelayTime::create(2.0f), FadeOut::create(0.2f), Hide::create()}));
    label->setOpacity(opacity);
    label->runAction(Sequence::create({DelayTime::create(delay), FadeIn::create(0.2f),
                                       DelayTime::create(2.0f), FadeOut::create(0.2f)}));
}
