// Writes a ParticleDef as a plist dictionary, keys in a fixed order so output is stable.
#include "tools/contentgen/particles/ParticleFile.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace contentgen::particles {

namespace {

// Fixed notation with four decimals, so 70 / 0.12 would read 583.3333. The decimal point follows
// the C locale, which must stay one that uses a dot. Text beyond 31 characters would be cut.
std::string real(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

// Works in a single pass over the input, so the ampersands it inserts are not escaped again:
// "a<b&c" becomes "a&lt;b&amp;c". Quotes are left alone, which is enough for element text but not
// for an attribute.
std::string escapeXml(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string toPlist(const ParticleDef& d) {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
    auto r = [&o](const char* key, double v) {
        o << "\t<key>" << key << "</key>\n\t<real>" << real(v) << "</real>\n";
    };
    auto i = [&o](const char* key, int v) {
        o << "\t<key>" << key << "</key>\n\t<integer>" << v << "</integer>\n";
    };
    // Builds four keys from one prefix: "startColor" gives startColorRed, startColorGreen,
    // startColorBlue and startColorAlpha.
    auto color = [&r](const char* prefix, const Color4& c) {
        std::string p = prefix;
        r((p + "Red").c_str(), c.r);
        r((p + "Green").c_str(), c.g);
        r((p + "Blue").c_str(), c.b);
        r((p + "Alpha").c_str(), c.a);
    };
    // Readers divide maxParticles by the lifespan to get their rate, so multiplying by it here
    // gives the wanted rate back. For magic(), 200 * 0.9 = 180 is written, the reader gets 180 /
    // 0.9 = 200 a second, and 0.2 s of that emits 40. Rounding shifts the rate a little: sun()
    // needs 74.67 and gets 75. A rate of zero or less falls back to the field.
    const int maxParticles = d.emissionRate > 0
                                 ? static_cast<int>(std::lround(d.emissionRate * d.lifespan))
                                 : d.maxParticles;
    // Both modes' keys are written whatever emitterType says, so radius keys appear in gravity
    // effects too. emissionRate has no key of its own and survives only through maxParticles.
    i("maxParticles", maxParticles);
    r("duration", d.duration);
    i("emitterType", d.emitterType);
    r("angle", d.angle);
    r("angleVariance", d.angleVariance);
    r("speed", d.speed);
    r("speedVariance", d.speedVariance);
    r("gravityx", d.gravityX);
    r("gravityy", d.gravityY);
    r("radialAcceleration", d.radialAccel);
    r("radialAccelVariance", d.radialAccelVariance);
    r("tangentialAcceleration", d.tangentialAccel);
    r("tangentialAccelVariance", d.tangentialAccelVariance);
    r("particleLifespan", d.lifespan);
    r("particleLifespanVariance", d.lifespanVariance);
    r("startParticleSize", d.startSize);
    r("startParticleSizeVariance", d.startSizeVariance);
    r("finishParticleSize", d.finishSize);
    r("finishParticleSizeVariance", d.finishSizeVariance);
    r("rotationStart", d.rotationStart);
    r("rotationStartVariance", d.rotationStartVariance);
    r("rotationEnd", d.rotationEnd);
    r("rotationEndVariance", d.rotationEndVariance);
    color("startColor", d.startColor);
    color("startColorVariance", d.startColorVariance);
    color("finishColor", d.finishColor);
    color("finishColorVariance", d.finishColorVariance);
    r("sourcePositionx", d.sourceX);
    r("sourcePositiony", d.sourceY);
    r("sourcePositionVariancex", d.sourceVarianceX);
    r("sourcePositionVariancey", d.sourceVarianceY);
    r("maxRadius", d.maxRadius);
    r("maxRadiusVariance", d.maxRadiusVariance);
    r("minRadius", d.minRadius);
    r("minRadiusVariance", d.minRadiusVariance);
    r("rotatePerSecond", d.rotatePerSecond);
    r("rotatePerSecondVariance", d.rotatePerSecondVariance);
    i("blendFuncSource", d.blendSource);
    i("blendFuncDestination", d.blendDestination);
    i("positionType", d.positionType);
    // The texture name is the only free text in the dictionary, hence the only value that needs
    // escaping.
    o << "\t<key>textureFileName</key>\n\t<string>" << escapeXml(d.texture) << "</string>\n";
    o << "</dict>\n</plist>\n";
    return o.str();
}

}  // namespace contentgen::particles
