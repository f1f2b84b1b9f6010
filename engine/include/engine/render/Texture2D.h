// A picture ready for drawing. It holds premultiplied RGBA8888 pixels until the GL renderer
// uploads them at first draw; after a context loss every texture reads as not uploaded again and
// the texture cache gives back the pixels it had let go. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGBA4444 };

    // From a decoded image (straight alpha; premultiplied here). Null when the image is empty.
    static Texture2D* createWithImage(const Image* image);
    // From pixels that are already premultiplied RGBA8888, rows from the top.
    static Texture2D* createWithPremultipliedData(std::vector<uint8_t> pixels, int width,
                                                  int height);
    // A texture with no pixels on the CPU side, whose storage the renderer makes (render targets).
    static Texture2D* createEmpty(int width, int height, PixelFormat format);

    bool initWithImage(const Image& image);
    bool initWithPremultipliedData(std::vector<uint8_t> pixels, int width, int height);
    bool initEmpty(int width, int height, PixelFormat format);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Pixels as points.
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    PixelFormat getPixelFormat() const { return format_; }
    bool hasPremultipliedAlpha() const { return true; }

    // The GPU handle; 0 while not uploaded.
    uint32_t getName() const { return name_; }
    void setName(uint32_t name) { name_ = name; }

    // True while there are CPU pixels the GPU does not have yet.
    bool needsUpload() const { return name_ == 0 && !pixels_.empty(); }
    // width * height * 4 premultiplied bytes, or null once released.
    const uint8_t* pixelData() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    // Called by the renderer after uploading. Textures that cannot be decoded again (made from
    // memory) keep their pixels so that they survive a context loss.
    void releasePixelData();
    void setKeepsPixelData(bool keep) { keepsPixelData_ = keep; }
    bool keepsPixelData() const { return keepsPixelData_; }
    // Puts new pixels in place (a reload after context loss); the texture must be uploaded again.
    void replacePixelData(std::vector<uint8_t> pixels);

    // Linear (smooth) or nearest (aliased) sampling; kept here so an upload after a context loss
    // samples as before.
    bool isSmooth() const { return smooth_; }
    void setSmooth(bool smooth) { smooth_ = smooth; }

    // What the pixels cover, found when they are set and kept after they are released: whether
    // every pixel is fully opaque (such a picture needs no blending), and, for large pictures,
    // which cells of kCoverageCell x kCoverageCell pixels hold nothing at all (neither they nor
    // the texel around them, which filtering reaches), so a drawer can leave those out.
    static constexpr int kCoverageCell = 32;
    bool isOpaque() const { return opaque_; }
    int getCoverageColumns() const { return coverageColumns_; }  // 0: no cells kept
    int getCoverageRows() const { return coverageRows_; }
    // Column 0 is the left, row 0 the top row of the image.
    bool isCellEmpty(int column, int row) const {
        return emptyCells_[size_t(row) * size_t(coverageColumns_) + size_t(column)] != 0;
    }

    // The file this texture was decoded from, for reloading ("" when made from memory).
    const std::string& getSourcePath() const { return sourcePath_; }
    void setSourcePath(const std::string& path) { sourcePath_ = path; }

    // After the graphics context was lost: every live texture's handle is forgotten (not
    // deleted: the context that owned it is gone).
    static void markAllTexturesLost();
    // How the renderer frees a handle when its texture dies; none by default.
    static void setNameDeleter(std::function<void(uint32_t)> deleter);
    static size_t liveTextureCount();
    // What the live textures hold: storage on the GPU side (uploaded pictures and render
    // targets; a software rasterizer keeps it in main memory) and the CPU copies still kept.
    struct Memory {
        size_t count = 0;
        size_t gpuBytes = 0;
        size_t cpuBytes = 0;
    };
    static Memory liveTextureMemory();

    Texture2D();
    ~Texture2D() override;

private:
    void findCoverage();

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    uint32_t name_ = 0;
    bool keepsPixelData_ = false;
    bool smooth_ = true;
    bool opaque_ = false;
    int coverageColumns_ = 0;
    int coverageRows_ = 0;
    std::vector<uint8_t> emptyCells_;
    std::vector<uint8_t> pixels_;
    std::string sourcePath_;
};

// Premultiplies straight RGBA8888 in place (any thread).
void premultiplyAlpha(uint8_t* rgba, size_t pixelCount);

}  // namespace engine
