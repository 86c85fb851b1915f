// A build tool: reads a PNG and writes a C++ source holding the pixels that
// QPixmap::fromImage makes of it, so that the program shows the picture
// without decoding a PNG at start (the first decode in a process costs
// libpng's and zlib's pages and about a millisecond).
//
//   zorvik_embed_pixels PICTURE.png OUT.cpp NAME
//   -> zorvik::qt::NAME(): the QImage, over the embedded data
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE.png OUT.cpp NAME\n", argv[0]);
        return 2;
    }
    // The pixmap's own format is what the program would hold; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int count = 1;
    QGuiApplication app(count, argv);
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = QPixmap::fromImage(reader.read()).toImage();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    std::fprintf(out, "// Generated from %s by zorvik_embed_pixels; do not edit.\n", argv[1]);
    std::fprintf(out, "#include <QImage>\n\nnamespace zorvik::qt {\nnamespace {\nalignas(8) const uchar Data[] = {");
    const auto* bytes = image.constBits();
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i)
        std::fprintf(out, "%s%u,", i % 24 ? "" : "\n    ", bytes[i]);
    std::fprintf(out, "\n};\n} // namespace\n\n");
    std::fprintf(out, "QImage %s() {\n    return QImage(Data, %d, %d, %lld, static_cast<QImage::Format>(%d));\n}\n\n",
                 argv[3], image.width(), image.height(), static_cast<long long>(image.bytesPerLine()),
                 static_cast<int>(image.format()));
    std::fprintf(out, "} // namespace zorvik::qt\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
