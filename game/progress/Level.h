// One place of the level map as the progress store keeps it: which of its four stages are solved.
#pragma once

class Level {
public:
    virtual ~Level() = default;

    // Stage order: 0 pictures, 1 silhouettes, 2 text descriptions, 3 flashlight.
    bool solved[4] = {false, false, false, false};
};
