// Level files of the board mini-games.
#include "minigames/common/LevelFile.h"

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace minigames {

std::optional<std::string> readLevelFile(const char* path, const char* game) {
    std::optional<std::string> text = engine::FileUtils::getInstance()->getContents(path, false);
    if (!text)
        ENGINE_LOG_ERROR("%s: cannot read %s", game, path);
    return text;
}

std::optional<std::string> levelLine(const std::string& text, int n) {
    if (n < 0)
        return std::nullopt;
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos)
            return std::nullopt;
        ++start;
    }
    if (start >= text.size())
        return std::nullopt;
    const size_t end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

}  // namespace minigames
