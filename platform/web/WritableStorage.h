// The writable folder of the browser build: an in-memory folder whose contents live in the
// browser's IndexedDB storage. It is read back before the game starts and copied out after every
// replaced file (the progress file, the settings), so a reload keeps the player's progress.
#pragma once

#include <functional>
#include <string>

namespace web {

class WritableStorage {
public:
    // Mounts the folder at `folder` and reads the stored files into it; `ready` runs once they
    // are in (or once reading failed, logged: the game then starts as on a first visit).
    static void open(const std::string& folder, std::function<void()> ready);
    // Copies the folder out to storage; a copy asked for while one runs follows it. A copy that
    // fails is logged.
    static void save();
};

}  // namespace web
