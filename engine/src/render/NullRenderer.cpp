// NullRenderer: keeps copies of every command of the frame for tests to inspect.
#include "engine/render/NullRenderer.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Records the draw commands of a frame in memory instead of rendering them. beginFrame drops the
// previous frame's records, the draw calls append copies stamped with the clip depth of that
// moment, and endFrame sums them into the last-frame counts. The records outlive endFrame, so
// drawnNodes, drawnTags and findQuad can be asked until the next beginFrame.
void NullRenderer::beginFrame(const Size& framePixels, const Size& designSize) {
    quadRecords_.clear();
    triangleRecords_.clear();
    clipStack_.clear();
    framePixels_ = framePixels;
    designSize_ = designSize;
    ++framesBegun_;
}

void NullRenderer::clear(const Color4F& color) {
    clearColor_ = color;
}

void NullRenderer::drawQuads(const QuadCommand& command) {
    QuadRecord record;
    record.node = command.node;
    // The tag is copied now, so drawnTags never has to touch the node later; -1 stands for a
    // command without a node.
    record.tag = command.node ? command.node->getTag() : -1;
    record.texture = command.texture;
    record.program = command.program;
    record.blend = command.blend;
    if (command.quads && command.quadCount > 0)
        record.quads.assign(command.quads, command.quads + command.quadCount);
    record.opacity = command.opacity;
    record.clipDepth = static_cast<int>(clipStack_.size());
    quadRecords_.push_back(std::move(record));
}

void NullRenderer::drawTriangles(const TriangleCommand& command) {
    TriangleRecord record;
    record.node = command.node;
    record.tag = command.node ? command.node->getTag() : -1;
    if (command.vertices && command.vertexCount > 0)
        record.vertices.assign(command.vertices, command.vertices + command.vertexCount);
    record.clipDepth = static_cast<int>(clipStack_.size());
    triangleRecords_.push_back(std::move(record));
}

void NullRenderer::pushClipRect(const Rect& designRect) {
    clipStack_.push_back(designRect);
}

void NullRenderer::popClipRect() {
    if (clipStack_.empty()) {
        ENGINE_LOG_ERROR("NullRenderer: popClipRect without a matching push");
        return;
    }
    clipStack_.pop_back();
}

void NullRenderer::endFrame() {
    if (!clipStack_.empty())
        ENGINE_LOG_WARN("NullRenderer: frame ended with clips still pushed");
    // Each recorded command is one draw call: two quad commands of 3 and 5 quads give 2 calls and
    // 8 quads. Triangle commands add to the calls only.
    lastDrawCalls_ = quadRecords_.size() + triangleRecords_.size();
    lastQuads_ = 0;
    for (const QuadRecord& r : quadRecords_)
        lastQuads_ += r.quads.size();
    ++framesEnded_;
}

// One entry per quad command in drawing order: a node drawn twice appears twice, a command without
// a node gives null, and triangle commands are left out.
std::vector<const Node*> NullRenderer::drawnNodes() const {
    std::vector<const Node*> nodes;
    nodes.reserve(quadRecords_.size());
    for (const QuadRecord& r : quadRecords_)
        nodes.push_back(r.node);
    return nodes;
}

std::vector<int> NullRenderer::drawnTags() const {
    std::vector<int> tags;
    tags.reserve(quadRecords_.size());
    for (const QuadRecord& r : quadRecords_)
        tags.push_back(r.tag);
    return tags;
}

// Returns the first match. The pointer leads into quadRecords_, so a later drawQuads or beginFrame
// can invalidate it.
const NullRenderer::QuadRecord* NullRenderer::findQuad(const Node* node) const {
    for (const QuadRecord& r : quadRecords_)
        if (r.node == node)
            return &r;
    return nullptr;
}

}  // namespace engine
