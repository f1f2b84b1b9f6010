// Back-key dispatch: the newest enabled layer on the stage takes the key.
#include "engine/input/BackKeyDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Layer.h"

namespace engine {

void BackKeyDispatcher::addLayer(Layer* layer, uint64_t enabledStamp) {
    if (!layer)
        return;
    for (Entry& e : layers_) {
        if (e.layer == layer) {
            e.stamp = enabledStamp;
            return;
        }
    }
    layers_.push_back({layer, enabledStamp});
}

void BackKeyDispatcher::removeLayer(Layer* layer) {
    std::erase_if(layers_, [&](const Entry& e) { return e.layer == layer; });
}

bool BackKeyDispatcher::dispatchBack() {
    if (!enabled_) {
        ENGINE_LOG_DEBUG("Back key ignored while dispatch is off");
        return false;
    }
    const Entry* newest = nullptr;
    for (const Entry& e : layers_)
        if (!newest || e.stamp > newest->stamp)
            newest = &e;
    if (!newest)
        return false;
    // The handler may take its own layer off the stage (and release it); keep it alive.
    const RefPtr<Layer> layer(newest->layer);
    layer->onBackKey();
    return true;
}

}  // namespace engine
