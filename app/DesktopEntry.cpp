// Forwarding to the application delegate.
#include "app/DesktopEntry.h"

#include "app/AppDelegate.h"

void ironmeadowSurfaceCreated(int width, int height) {
    AppDelegate::surfaceCreated(width, height);
}

void ironmeadowEnteredBackground() {
    if (AppDelegate* delegate = AppDelegate::getInstance())
        delegate->applicationDidEnterBackground();
}

void ironmeadowEnteringForeground() {
    if (AppDelegate* delegate = AppDelegate::getInstance())
        delegate->applicationWillEnterForeground();
}
