// Runs every node's actions once per frame (the director schedules it ahead of all other updates).
// Targets and actions are retained while they have actions to run, so a node that leaves the
// stage or is released by its parent stays valid until its actions are removed (cleanup does).
// Adding or removing actions from inside an action (a callback that stops its own node's
// actions, a node that removes itself) is safe: removed actions are stopped at once and released
// after the frame's walk; actions added meanwhile start stepping with the next frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts `action` on `target`. `paused` applies when the target has no actions yet; a target
    // the manager already knows keeps its paused state. Null arguments, or an action that already
    // runs, are refused with a log line.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // Removes the first action of `target` with `tag`.
    void removeActionByTag(int tag, Node* target);
    // Removes every action of `target` with `tag`.
    void removeAllActionsByTag(int tag, Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps every action of every unpaused target by `dt` seconds, in the order they were added.
    void update(float dt);

private:
    struct Element;

    Element* find(const Node* target) const;
    // Stops the action in slot `index` of `element` and releases it now or after the walk.
    void removeAt(Element& element, size_t index);
    // Forgets `element` when it has no actions left (outside a walk).
    void dropIfEmpty(Element* element);
    void dropEmptyElements();
    void releaseTarget(Node* target);

    std::vector<std::unique_ptr<Element>> elements_;  // in order of first action
    std::unordered_map<const Node*, Element*> byTarget_;
    std::vector<Ref*> deferredReleases_;  // actions and targets dropped during the walk
    uint64_t frame_ = 0;                  // counts updates; marks actions added during one
    bool updating_ = false;
};

}  // namespace engine
