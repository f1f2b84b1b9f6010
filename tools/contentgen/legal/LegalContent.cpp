// Licences are copied from the installed packages' own documentation, so the shipped texts are
// exactly those the font came with.
#include "tools/contentgen/legal/LegalContent.h"

#include <fstream>
#include <sstream>

#include "tools/contentgen/common/TextFiles.h"

namespace contentgen {

namespace {

constexpr const char* kFontCopyright = "/usr/share/doc/fonts-noto-color-emoji/copyright";
constexpr const char* kApacheText = "/usr/share/common-licenses/Apache-2.0";

// A licence text: there and not empty.
bool readAll(const char* file, std::string* out) {
    return readTextFile(file, out) && !out->empty();
}

}  // namespace

std::string extractOflText(const std::string& debianCopyright) {
    // The text sits in the indented body of a "License: SIL..." stanza, from its first ruler
    // line on; "." lines stand for empty lines.
    std::istringstream in(debianCopyright);
    std::string line, out;
    bool inSil = false, inText = false;
    while (std::getline(in, line)) {
        const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        if (!indented) {
            if (inText) {
                break;
            }
            inSil = line.rfind("License:", 0) == 0 && line.find("SIL") != std::string::npos;
            continue;
        }
        if (!inSil) {
            continue;
        }
        std::string text = line.substr(1);
        if (text == ".") {
            text.clear();
        }
        if (!inText && text.find("-----") == std::string::npos) {
            continue;
        }
        inText = true;
        out += text + "\n";
    }
    return out;
}

bool generateLegal(Context& ctx) {
    bool complete = true;
    std::string copyright, ofl, apache;
    if (readAll(kFontCopyright, &copyright)) {
        ofl = extractOflText(copyright);
    }
    if (ofl.empty()) {
        complete = false;
        ofl =
            "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007\n"
            "The full text is at https://openfontlicense.org/open-font-license-official-text/\n";
    }
    if (!readAll(kApacheText, &apache)) {
        complete = false;
        apache = "Apache License, Version 2.0\nhttps://www.apache.org/licenses/LICENSE-2.0\n";
    }
    ctx.writeText("licenses/OFL-1.1.txt", ofl);
    ctx.writeText("licenses/Apache-2.0.txt", apache);
    ctx.writeText("licenses/CREDITS.txt",
                  "Iron Meadow uses emoji artwork from the Noto Color Emoji font, Copyright "
                  "2013-2017 Google Inc. The font is licensed under the SIL Open Font License, "
                  "Version 1.1 (OFL-1.1.txt); its image sources under the Apache License, Version "
                  "2.0 (Apache-2.0.txt).\n");
    if (!complete) {
        ctx.progress("legal: a licence text was not found on this machine; wrote a notice");
    }
    return complete;
}

}  // namespace contentgen
