// Decodes every embedded picture through the program's libjpeg decoder, for timing with hyperfine.
//   picbench [rounds]   decode all pictures `rounds` times (default 1); 0 only starts and stops
#include "assets/Catalogue.h"
#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1;
    stolbik::pictures::registerPictures();
    std::vector<QByteArray> files;
    for (const auto& row : stolbik::pictures::catalogue()) {
        QFile f(QStringLiteral(":/pictures/%1.jpg").arg(QString::fromUtf8(row.id.data(), row.id.size())));
        if (!f.open(QIODevice::ReadOnly)) return 1;
        files.push_back(f.readAll());
    }
    long long pixels = 0;
    for (int r = 0; r < rounds; ++r)
        for (const QByteArray& bytes : files) {
            const stolbik::DecodedJpeg d = stolbik::decodeJpeg(bytes);
            if (!d.ok()) return 1;
            pixels += static_cast<long long>(d.image.width()) * d.image.height();
        }
    std::printf("%lld pixels decoded\n", pixels);
    return 0;
}
