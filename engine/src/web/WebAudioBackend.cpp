// The browser build's audio: Web Audio decodes the MP3 files (read through FileUtils) and plays
// them, music on one looping source and each effect on its own. The browser keeps the context
// suspended until the player first touches the page or presses a key; sounds asked for before
// then are silent, and music asked for is heard from that moment.
#include <emscripten.h>

#include <string>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/src/services/DefaultAudioBackend.h"

// clang-format off
EM_JS(int, imAudioOpen, (), {
    if (Module.ironmeadowAudio) return 1;
    var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return 0;
    var a = {ctx: new Context(), buffers: {}, waiting: {}, effects: {}, music: null,
             effectsStarted: 0, musicPath: ""};
    var wake = function() { if (a.ctx.state === "suspended") a.ctx.resume(); };
    ["pointerdown", "touchstart", "keydown"].forEach(function(type) {
        // Capturing on the global object sees the event before the page's elements do, so a
        // handler that stops propagation lower down does not keep the sound suspended.
        globalThis.addEventListener(type, wake, {capture: true});
    });
    a.whenDecoded = function(sound, then) {
        // A decoded sound is used at once, inside the call. Otherwise the function waits in a list
        // that imAudioDecode runs when the buffer is ready.
        if (a.buffers[sound]) { then(a.buffers[sound]); return; }
        (a.waiting[sound] = a.waiting[sound] || []).push(then);
    };
    a.startMusic = function(m) {
        // A Web Audio buffer source can be started once, so each start and each resume builds a
        // new one.
        var source = a.ctx.createBufferSource();
        source.buffer = m.buffer;
        source.loop = m.loop;
        source.connect(a.ctx.destination);
        source.onended = function() { if (m.source === source && !m.loop) m.ended = true; };
        m.source = source;
        // Dated back by the offset, so that currentTime - startedAt is the position in the music.
        // Resuming at 100 s with offset 12 gives 88, and a pause at 105 then reads 17.
        m.startedAt = a.ctx.currentTime - m.offset;
        // A looping track's offset can exceed its length: 75 s into a 30 s loop starts at 15.
        source.start(0, m.offset % m.buffer.duration);
    };
    a.state = function() {
        var m = a.music;
        return {context: a.ctx.state, musicPath: a.musicPath,
                musicPlaying: !!(m && !m.paused && !m.ended), effectsStarted: a.effectsStarted};
    };
    Module.ironmeadowAudio = a;
    return 1;
});

// Removing the object lets a later imAudioOpen build a fresh context with empty tables.
EM_JS(void, imAudioClose, (), {
    var a = Module.ironmeadowAudio;
    if (!a) return;
    a.ctx.close();
    delete Module.ironmeadowAudio;
});

// Starts an asynchronous decode. The bytes are copied out of the heap and the name is made a
// JavaScript string before returning, because the caller's memory need not last until decoding
// ends. The copy is needed too because decodeAudioData detaches the buffer it is given.
EM_JS(void, imAudioDecode, (int sound, const char* bytes, int length, const char* name), {
    var a = Module.ironmeadowAudio;
    var copy = HEAPU8.slice(bytes, bytes + length).buffer;
    var label = UTF8ToString(name);
    a.ctx.decodeAudioData(copy).then(function(buffer) {
        // Stored before the waiters run, so later requests for the sound find it directly.
        a.buffers[sound] = buffer;
        var waiting = a.waiting[sound] || [];
        delete a.waiting[sound];
        waiting.forEach(function(then) { then(buffer); });
    }, function(error) {
        delete a.waiting[sound];
        console.error("AudioEngine: cannot decode " + label + ": " + error);
    });
});

// An effect's handle has three states in a.effects: null while it waits for decoding, its source
// while it plays, and no key once it is stopped or finished.
EM_JS(void, imAudioPlayEffect, (int sound, int handle, int loop), {
    var a = Module.ironmeadowAudio;
    a.effects[handle] = null;  // asked for; a stop before decoding ends cancels it
    a.whenDecoded(sound, function(buffer) {
        // Tests for the key and not its value, since null means still wanted. imAudioStopEffect
        // removes the key, and the effect then does not start.
        if (!(handle in a.effects)) return;
        var source = a.ctx.createBufferSource();
        source.buffer = buffer;
        source.loop = !!loop;
        source.connect(a.ctx.destination);
        source.onended = function() { if (a.effects[handle] === source) delete a.effects[handle]; };
        a.effects[handle] = source;
        a.effectsStarted++;
        source.start();
    });
});

EM_JS(void, imAudioStopEffect, (int handle), {
    var a = Module.ironmeadowAudio;
    var source = a.effects[handle];
    delete a.effects[handle];
    if (source) source.stop();
});

// Replaces the current music. The new object m also serves as the identity of this request: if
// other music is asked for, or music is stopped, before decoding ends, a.music is no longer m and
// the waiting function does nothing.
EM_JS(void, imAudioPlayMusic, (int sound, int loop, const char* path), {
    var a = Module.ironmeadowAudio;
    if (a.music && a.music.source) { a.music.source.onended = null; a.music.source.stop(); }
    var m = {sound: sound, loop: !!loop, offset: 0, paused: false, ended: false, source: null};
    a.music = m;
    a.musicPath = UTF8ToString(path);
    a.whenDecoded(sound, function(buffer) {
        if (a.music !== m) return;
        m.buffer = buffer;
        // Music paused before it was decoded keeps its buffer and waits for imAudioResumeMusic to
        // start it.
        if (!m.paused) a.startMusic(m);
    });
});

EM_JS(void, imAudioPauseMusic, (), {
    var m = Module.ironmeadowAudio.music;
    if (!m || m.paused) return;
    m.paused = true;
    if (m.source) {
        // Must be read before the source is dropped; startMusic continues from it.
        m.offset = Module.ironmeadowAudio.ctx.currentTime - m.startedAt;
        // stop() also fires onended, which would otherwise report a pause as an ending.
        m.source.onended = null;
        m.source.stop();
        m.source = null;
    }
});

// Music that played to its end is not restarted. If the buffer is not there yet, clearing paused
// is enough, because the function waiting in imAudioPlayMusic will start it.
EM_JS(void, imAudioResumeMusic, (), {
    var a = Module.ironmeadowAudio;
    var m = a.music;
    if (!m || !m.paused || m.ended) return;
    m.paused = false;
    if (m.buffer) a.startMusic(m);
});

EM_JS(void, imAudioStopMusic, (), {
    var a = Module.ironmeadowAudio;
    if (a.music && a.music.source) { a.music.source.onended = null; a.music.source.stop(); }
    a.music = null;
    a.musicPath = "";
});

// Tells whether music is wanted and not whether it is heard: it is also 1 while the track is
// decoding or the context is suspended.
EM_JS(int, imAudioMusicPlaying, (), {
    var m = Module.ironmeadowAudio.music;
    return m && !m.paused && !m.ended ? 1 : 0;
});
// clang-format on

namespace engine {
namespace {

// Keeps the C++ side of the page's audio object: whether it is open, which files have decoding
// ids, and the next effect handle. Playing or preloading opens it through sound(). The other calls
// check opened_ first, because the page functions they use expect the object to exist.
class WebAudioBackend : public DefaultAudioBackend {
public:
    ~WebAudioBackend() override { close(); }

    bool open() override {
        if (opened_)
            return true;
        // A browser without Web Audio is reported once and not asked again until close() clears
        // the flag.
        if (failed_)
            return false;
        if (!imAudioOpen()) {
            ENGINE_LOG_ERROR("AudioEngine: this browser has no Web Audio; sounds are silent");
            failed_ = true;
            return false;
        }
        opened_ = true;
        return true;
    }

    void close() override {
        if (opened_)
            imAudioClose();
        opened_ = failed_ = false;
        // The ids name buffers of the context just closed, so they must go with it; files are
        // decoded again after the next open().
        sounds_.clear();
    }

    const std::string& driverName() const override { return driver_; }

    void preloadBackgroundMusic(const std::string& path) override { sound(path); }

    void playBackgroundMusic(const std::string& path, bool loop) override {
        const int id = sound(path);
        // With id 0 the page is not called, so music already playing goes on.
        if (id)
            imAudioPlayMusic(id, loop ? 1 : 0, path.c_str());
    }
    void pauseBackgroundMusic() override {
        if (opened_)
            imAudioPauseMusic();
    }
    void resumeBackgroundMusic() override {
        if (opened_)
            imAudioResumeMusic();
    }
    void stopBackgroundMusic() override {
        if (opened_)
            imAudioStopMusic();
    }
    bool isBackgroundMusicPlaying() const override { return opened_ && imAudioMusicPlaying(); }

    void preloadEffect(const std::string& path) override { sound(path); }

    unsigned playEffect(const std::string& path, bool loop) override {
        const int id = sound(path);
        if (!id)
            return 0;
        const unsigned handle = nextHandle_++;
        // Handles run from 1 to 0x7fffffff and then start again at 1. Zero is kept for failure,
        // and the upper limit lets the handle pass to the page as a positive int.
        if (nextHandle_ > 0x7fffffff)
            nextHandle_ = 1;
        imAudioPlayEffect(id, int(handle), loop ? 1 : 0);
        return handle;
    }
    void stopEffect(unsigned id) override {
        if (opened_ && id != 0)
            imAudioStopEffect(int(id));
    }
    // Decoded sounds are small; the browser keeps them until the page goes.
    void unloadEffect(const std::string&) override {}

private:
    // The decoding of `path` (started on first use); 0 when it cannot be had.
    int sound(const std::string& path) {
        if (!open())
            return 0;
        // Keyed by the full path, so different relative paths to one file share a single decoding.
        const std::string full = FileUtils::getInstance()->fullPath(path);
        if (full.empty())
            return 0;
        if (auto it = sounds_.find(full); it != sounds_.end())
            return it->second;
        auto bytes = FileUtils::getInstance()->getContents(full);
        if (!bytes || bytes->empty()) {
            ENGINE_LOG_ERROR("AudioEngine: cannot load '%s'", path.c_str());
            // Remembering the failure as 0 means later requests return from the lookup above
            // without reading the file or logging again.
            sounds_[full] = 0;
            return 0;
        }
        // Unreadable files take up a number too: with one failed and one decoded entry the next id
        // is 3. Ids stay unique because entries are not removed singly, just all together in
        // close().
        const int id = int(sounds_.size()) + 1;
        imAudioDecode(id, bytes->data(), int(bytes->size()), path.c_str());
        sounds_[full] = id;
        return id;
    }

    bool opened_ = false;
    bool failed_ = false;
    std::string driver_ = "webaudio";
    std::unordered_map<std::string, int> sounds_;  // full path to decoding id; 0 if unreadable
    unsigned nextHandle_ = 1;
};

}  // namespace

std::unique_ptr<DefaultAudioBackend> createDefaultAudioBackend() {
    return std::make_unique<WebAudioBackend>();
}

}  // namespace engine
