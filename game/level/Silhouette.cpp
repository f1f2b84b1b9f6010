// The silhouette program comes from the asset shaders, so the art side can tune the outline.
#include "game/level/Silhouette.h"

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"

bool silhouette(engine::Sprite* sprite) {
    if (!sprite)
        return false;
    // The engine binds a_position to slot 0 and a_texCoord to slot 2 for every program, and
    // compiles at the first draw, where the renderer also makes it current with its uniforms.
    engine::ShaderProgram* program =
        engine::ShaderProgram::createWithFiles("shaders/silhouette.vsh", "shaders/silhouette.fsh");
    if (!program) {
        ENGINE_LOG_ERROR("silhouette: shader files are missing");
        return false;
    }
    engine::ShaderCache::getInstance()->addProgram(program, kSilhouetteShaderKey);
    sprite->setShaderProgram(program);
    return true;
}
