// The parts of the sample scene beyond plain sprites: labels, a button, particles, drawing.
#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace desktop {

void addSampleContent(engine::Scene* scene, const std::string& only);

}  // namespace desktop
