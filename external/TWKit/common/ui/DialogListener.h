// Told once when a dialog has closed, with the index of what closed it (1 the affirmative button,
// 0 cancel, close and the Back key). The dialog is already off the stage then; do not keep it.
#pragma once

namespace tw {

class TWBaseDialog;

class DialogListener {
public:
    virtual ~DialogListener() = default;
    virtual void onDismiss(TWBaseDialog* dialog, int buttonIndex) = 0;
};

}  // namespace tw
