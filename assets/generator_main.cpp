// Build-time generator of the program's pictures. Usage:
//   tessarin_assetgen OUTPUT_DIR [--preview PREVIEW_DIR]
// Writes template.png (the sheet the program copies from), template.rgb32 (the same as raw
// pixels), hand.png, marker.png, check.png, their doubled twins (template@2x.png, ...), icon.png
// and, for the tests, the template's whole drawing as drawing/template.png and
// drawing/template@2x.png into OUTPUT_DIR, the icon at
// the icon theme's sizes into OUTPUT_DIR/themeicons and, with --preview, mock-ups of the screens. Run it on the
// offscreen platform.
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include "asset_names.h"
#include "asset_painters.h"
#include "design/template_regions.h"
#include "draw_kit.h"

namespace tessarin::assetgen {

QImage drawTemplate(int scale) {
  QImage tpl = filledImage(regions::drawing::width, regions::drawing::height, screenBackground, scale);
  drawFramePieces(tpl);
  drawClockFrame(tpl);
  drawControlFramePieces(tpl);
  drawStripGlyphs(tpl);  // takes its background from the header pieces drawn above
  drawButtonBars(tpl);
  drawLogo(tpl);
  drawBanner(tpl);
  return tpl;
}

QImage cutSheet(const QImage& drawing) {
  QImage sheet = filledImage(regions::sheetWidth, regions::sheetHeight, screenBackground, scaleOf(drawing));
  for (const regions::SheetBlock& block : regions::sheetBlocks) copyRegion(sheet, block.at, drawing, block.drawn);
  return sheet;
}

}  // namespace tessarin::assetgen

namespace {

using namespace tessarin;

// Where a resource's file lies in the output folder: the program's pictures at its top
// ("template.png" for ":/assets/template.png"), others in a folder named by their prefix
// ("drawing/template.png" for ":/drawing/template.png").
QString fileNameOf(const QString& resource) {
  const QString path = resource.mid(2);
  return path.startsWith(QLatin1String("assets/")) ? path.section(QLatin1Char('/'), 1) : path;
}

bool save(const QImage& image, const QDir& dir, const char* resource, int scale = 1) {
  const QString path = dir.filePath(fileNameOf(assets::scaledName(resource, scale)));
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "tessarin_assetgen: cannot write %s\n", qPrintable(path));
  return false;
}

// The template once more as the raw pixels of a 32-bit RGB image in this machine's byte order,
// so the program can show it straight from its resources without decoding a PNG at start-up.
bool saveRaw(const QImage& image, const QDir& dir, const char* resource) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  QFile file(dir.filePath(fileNameOf(QString::fromLatin1(resource))));
  const qsizetype bytes = pixels.sizeInBytes();
  if (file.open(QIODevice::WriteOnly) && file.write(reinterpret_cast<const char*>(pixels.constBits()), bytes) == bytes)
    return true;
  std::fprintf(stderr, "tessarin_assetgen: cannot write %s\n", qPrintable(file.fileName()));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--preview"))) {
    std::fprintf(stderr, "usage: tessarin_assetgen OUTPUT_DIR [--preview PREVIEW_DIR]\n");
    return 2;
  }
  QString error;
  if (!assetgen::loadFonts(error)) {
    std::fprintf(stderr, "tessarin_assetgen: %s\n", qPrintable(error));
    return 1;
  }
  const QDir out(args[1]);
  if (!out.mkpath(QStringLiteral("drawing"))) {
    std::fprintf(stderr, "tessarin_assetgen: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }
  const QImage tpl = assetgen::drawTemplate(1);
  bool saved = saveRaw(assetgen::cutSheet(tpl), out, assets::templatePixels) &&
               save(assetgen::drawProgramIcon().convertToFormat(QImage::Format_ARGB32), out, assets::programIcon) &&
               assetgen::writeThemeIcons(out.filePath(QStringLiteral("themeicons")));
  // Both picture sets: one device pixel a pixel, and two.
  for (const int scale : {1, 2}) {
    const QImage drawing = scale == 1 ? tpl : assetgen::drawTemplate(scale);
    saved =
        saved && save(drawing.convertToFormat(QImage::Format_RGB888), out, assets::templateDrawing, scale) &&
        save(assetgen::cutSheet(drawing).convertToFormat(QImage::Format_RGB888), out, assets::templatePicture, scale) &&
        save(assetgen::drawHandPointer(scale).convertToFormat(QImage::Format_ARGB32), out, assets::handPointer,
             scale) &&
        save(assetgen::drawMarker(scale).convertToFormat(QImage::Format_ARGB32), out, assets::markerImage, scale) &&
        save(assetgen::drawCheckMark(scale).convertToFormat(QImage::Format_RGB888), out, assets::checkMark, scale);
  }
  if (!saved) return 1;
  if (args.size() == 4 && !assetgen::writePreviews(tpl, args[3])) {
    std::fprintf(stderr, "tessarin_assetgen: cannot write the previews to %s\n", qPrintable(args[3]));
    return 1;
  }
  return 0;
}
