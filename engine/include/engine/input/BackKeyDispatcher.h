// The Back key (Escape on a desktop) goes to one layer: the one that most recently enabled its
// Back key among those on the stage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Layer;

class BackKeyDispatcher {
public:
    // Layers call these as they enter and leave the stage with the Back key on.
    void addLayer(Layer* layer, uint64_t enabledStamp);
    void removeLayer(Layer* layer);
    void removeAll() { layers_.clear(); }

    // Returns false when no layer took the key (or dispatch is off).
    bool dispatchBack();

    // Off during scene transitions.
    void setDispatchEvents(bool enabled) { enabled_ = enabled; }
    bool isDispatchEvents() const { return enabled_; }

    // A fresh stamp for a layer that just enabled its Back key.
    uint64_t nextStamp() { return ++lastStamp_; }
    size_t layerCount() const { return layers_.size(); }

private:
    struct Entry {
        Layer* layer;
        uint64_t stamp;
    };
    std::vector<Entry> layers_;
    uint64_t lastStamp_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
