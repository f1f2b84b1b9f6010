// Looking through a scene in tests: the nodes of a type below a root, a node's first child of a
// type, the label that shows a text, a node's centre on the screen, and the effects a recording
// backend has played.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/BitmapLabel.h"
#include "engine/scene/Node.h"
#include "engine/services/RecordingAudioBackend.h"

// Every node of type T under `root`, depth first.
template <typename T>
void collect(engine::Node* root, std::vector<T*>& out) {
    if (T* match = dynamic_cast<T*>(root))
        out.push_back(match);
    for (engine::Node* child : root->getChildren())
        collect(child, out);
}

// The first node of type T under `root` (itself included), depth first; null when none is.
template <typename T>
T* findFirst(engine::Node* root) {
    std::vector<T*> found;
    collect(root, found);
    return found.empty() ? nullptr : found.front();
}

// The first direct child of `parent` of type T; null for none (or no parent).
template <typename T>
T* childOf(engine::Node* parent) {
    if (!parent)
        return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child))
            return typed;
    }
    return nullptr;
}

// How many direct children of `parent` are of type T.
template <typename T>
int countOf(engine::Node* parent) {
    int n = 0;
    for (engine::Node* child : parent->getChildren())
        n += dynamic_cast<T*>(child) ? 1 : 0;
    return n;
}

// Depth-first: the first label below `root` whose text starts with `prefix`.
inline engine::BitmapLabel* findLabel(engine::Node* root, const std::string& prefix) {
    if (auto* label = dynamic_cast<engine::BitmapLabel*>(root)) {
        if (label->getString().rfind(prefix, 0) == 0)
            return label;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::BitmapLabel* found = findLabel(child, prefix))
            return found;
    }
    return nullptr;
}

// A node's centre in world (design) coordinates.
inline engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

// How many effects a recording backend has played whose file name holds `name`.
inline int effectsPlayed(const engine::RecordingAudioBackend& audio, const std::string& name) {
    int count = 0;
    for (const auto& call : audio.callsOf(engine::RecordingAudioBackend::Kind::PlayEffect))
        count += call.file.find(name) != std::string::npos;
    return count;
}
