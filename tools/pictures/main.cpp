// korvela-pictures: draws the pictures of the gallery and the about window
// and writes them in the formats the windows keep them in:
//
//   korvela-pictures ASSETS_DIR
//
// The files are committed; run this after changing a drawing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>

#include "tools/pictures/drawings.h"
#include "tools/pictures/picture_files.h"

namespace {

// Draws the pictures of a fixed table into the assets directory named on the command line, then
// the application icon in several sizes and as SVG. A table entry pairs a relative path with a
// drawing function and the format that selects its writer. Folders are made as needed, and a line
// is printed for each file written. An exception ends the run with status 1 and leaves the files
// already written in place; a wrong argument count gives 2.
enum class Format { Bmp8, Bmp24, Jpeg, Png };

// The drawing is held as a function, so a picture is made only when its turn comes in the loop.
// The path is relative to the assets directory and must be Latin-1, as the loop decodes it so.
struct Picture {
  const char* path;
  std::function<QImage()> draw;
  Format format;
};

}  // namespace

int main(int argc, char** argv) {
  // Glyphs need the font database, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform plugin is chosen when this object is built, so the variable has to be set before
  // it.
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvela-pictures ASSETS_DIR\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  using namespace pictures;
  const Picture pictures[] = {
      {"gallery/propiedades.bmp", drawProperties, Format::Bmp8},
      {"gallery/envolvente.bmp", drawInvolute, Format::Bmp8},
      {"gallery/ejercicio1.bmp", drawExercise1, Format::Bmp8},
      {"gallery/ejercicio2.bmp", drawExercise2, Format::Bmp8},
      {"gallery/ejercicio3.bmp", drawExercise3, Format::Bmp8},
      {"gallery/tangentes_exteriores.bmp", drawExteriorTangents, Format::Bmp8},
      {"gallery/parabola_foco_directriz.bmp", drawParabolaFocus, Format::Bmp8},
      {"gallery/elipse_focos.bmp", drawEllipseFoci, Format::Bmp8},
      {"gallery/parabola_tangentes.bmp", drawParabolaTangent, Format::Bmp8},
      {"gallery/elipse_tangentes.bmp", drawEllipseTangent, Format::Bmp8},
      {"gallery/hiperbola_tangentes.bmp", drawHyperbolaTangent, Format::Bmp8},
      {"gallery/hiperbola_focos.bmp", drawHyperbolaFoci, Format::Bmp8},
      {"gallery/circuncentro.jpg", drawCircumcentre, Format::Jpeg},
      {"gallery/incentro.jpg", drawIncentre, Format::Jpeg},
      {"about/marmol.bmp", drawMarbleTile, Format::Bmp8},
      {"about/logo.bmp", drawLogo, Format::Bmp24},
      {"about/check.png", drawCheckGlyph, Format::Png},
      {"about/question.png", drawQuestionGlyph, Format::Png},
  };
  try {
    for (const Picture& picture : pictures) {
      const QString path = root.filePath(QString::fromLatin1(picture.path));
      // The result is not checked here: if the folder cannot be made, opening the file fails and
      // the writer throws.
      QDir().mkpath(QFileInfo(path).path());
      const QImage image = picture.draw();
      switch (picture.format) {
        case Format::Bmp8:
          // toPalette comes first because writeBmp8 accepts only an indexed picture with 256
          // colours.
          writeBmp8(toPalette(image), path);
          break;
        case Format::Bmp24:
          writeBmp24(image, path);
          break;
        case Format::Jpeg:
          writeJpeg(image, path, 90);
          break;
        case Format::Png:
          writePng(image, path);
          break;
      }
      std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    }
    // The application's icon, for the desktop's menus and the window.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
      const QString path =
          root.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/korvela.png").arg(size));
      QDir().mkpath(QFileInfo(path).path());
      // The icon is drawn anew for each size, not scaled from a larger one.
      const QImage icon = drawAppIcon(size);
      writePng(icon, path);
      std::printf("%s %dx%d\n", qPrintable(path), size, size);
    }
    const QString svgPath = root.filePath(QStringLiteral("icons/hicolor/scalable/apps/korvela.svg"));
    QDir().mkpath(QFileInfo(svgPath).path());
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(drawAppIconSvg()) < 0)
      throw std::runtime_error("cannot write " + svgPath.toStdString());
    std::printf("%s\n", qPrintable(svgPath));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvela-pictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
