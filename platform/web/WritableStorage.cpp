// IndexedDB behind the writable folder, through emscripten's IDBFS. The page keeps a small record
// of the copies (Module.ironmeadowStorage) for a person or a test to see whether the last one
// went through.
#include "WritableStorage.h"

#include <emscripten.h>

#include <utility>

#include "engine/base/Log.h"

namespace {

// Holds the one pending callback while the browser reads its storage, since a std::function cannot
// be handed through the JavaScript calls.
std::function<void()>& readyCallback() {
    static std::function<void()> ready;
    return ready;
}

}  // namespace

// Reached from imStorageOpen on success (null `error`) and on failure alike; `ready` runs in both
// cases.
extern "C" EMSCRIPTEN_KEEPALIVE void ironmeadowStorageOpened(const char* error) {
    if (error)
        ENGINE_LOG_ERROR("web: the stored progress could not be read (%s); starting afresh", error);
    // The slot is emptied before the call, so the callback runs once and may itself call open
    // again.
    std::function<void()> ready = std::move(readyCallback());
    readyCallback() = nullptr;
    if (ready)
        ready();
}

extern "C" EMSCRIPTEN_KEEPALIVE void ironmeadowStorageSaveFailed(const char* error) {
    ENGINE_LOG_ERROR("web: saving to the browser's storage failed: %s", error);
}

// clang-format off
EM_JS(void, imStorageOpen, (const char* folderText), {
    var folder = UTF8ToString(folderText);
    var record = {saves: 0, failures: 0, lastError: "", busy: false, again: false};
    Module.ironmeadowStorage = record;
    var report = function(callback, error) {
        // The text is freed as soon as the callback returns, so the callback must not keep the
        // pointer.
        var text = error ? allocateUTF8(String(error)) : 0;
        callback(text);
        if (text) _free(text);
    };
    try {
        // The folder must exist before IDBFS can be mounted on it.
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (e) {
        report(_ironmeadowStorageOpened, "cannot mount " + folder + ": " + e);
        return;
    }
    FS.syncfs(true, function(error) { report(_ironmeadowStorageOpened, error); });
});

// One copy runs at a time. Requests made meanwhile only set `again`, so three saves during a copy
// lead to one more copy, which takes in all their changes. Before open there is no record and
// nothing happens.
EM_JS(void, imStorageSave, (), {
    var record = Module.ironmeadowStorage;
    if (!record) return;
    if (record.busy) { record.again = true; return; }
    record.busy = true;
    FS.syncfs(false, function(error) {
        // Must be cleared before the repeat below, which would otherwise only set `again` once
        // more.
        record.busy = false;
        if (error) {
            record.failures++;
            record.lastError = String(error);
            var text = allocateUTF8(String(error));
            _ironmeadowStorageSaveFailed(text);
            _free(text);
        } else {
            record.saves++;
        }
        if (record.again) { record.again = false; _ironmeadowStorageSaveAgain(); }
    });
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void ironmeadowStorageSaveAgain() {
    imStorageSave();
}

namespace web {

// The callback is stored first because a failed mount reports back before imStorageOpen returns.
// Otherwise `ready` comes later, and stored files are not there until then.
void WritableStorage::open(const std::string& folder, std::function<void()> ready) {
    readyCallback() = std::move(ready);
    imStorageOpen(folder.c_str());
}

// Returns before the copy is done; a failure is only logged and recorded.
void WritableStorage::save() {
    imStorageSave();
}

}  // namespace web
