// Draws the program's artwork: the window skin, the image buttons, the tray
// menu pictures and the program and broadcast icons, and lists them all but
// the skin (which the build packs) in assets.qrc. Usage: draw-artwork <assets folder>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

// Set once from the command line in main before any drawing; every saved path is joined onto it.
QString assetsFolder;
// Relative paths of the images saved through save, sorted and listed into assets.qrc at the end;
// saveUnlisted leaves its image out of this list.
QStringList written;

// A picture drawn in a 24 x 24 box, in the ink colour given.
using Glyph = std::function<void(QPainter&, const QColor& ink)>;

// The three looks drawn for each image button, in the order kStates lists them.
enum class State { Normal, Hover, Pressed };

// The two ends of the vertical gradient that drawFace paints a button with.
struct Face {
  QColor top, bottom;
};

// kInk is the glyph colour at rest and when pressed; kInkBright is used on hover and for the icon
// mast. kOnAir is painted regardless of the ink passed in, so record marks and crossing strokes
// stay that colour in every state and in the menu.
const QColor kInk(0xc4, 0xcc, 0xd6);
const QColor kInkBright(0xff, 0xff, 0xff);
const QColor kOnAir(0xe5, 0x39, 0x35);
const QColor kEdge(0x08, 0x0a, 0x0d);
const Face kNormalFace{QColor(0x38, 0x3f, 0x4c), QColor(0x22, 0x27, 0x2f)};
const Face kHoverFace{QColor(0x47, 0x51, 0x62), QColor(0x2c, 0x33, 0x3e)};
const Face kPressedFace{QColor(0x17, 0x1b, 0x21), QColor(0x21, 0x26, 0x2e)};
// Used only when a button is drawn with danger set and is in the hover state.
const Face kDangerFace{QColor(0xc6, 0x3b, 0x2e), QColor(0x8a, 0x21, 0x19)};

// Fills with transparent so that every pixel no shape covers stays see-through in the saved PNG.
QImage canvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Creates any missing parent folders, such as buttons/BSair, before writing. A failed write stops
// the whole run through qFatal, so assets.qrc is never written for a partial set.
void saveUnlisted(const QImage& image, const QString& path) {
  const QString file = assetsFolder + QLatin1Char('/') + path;
  QDir().mkpath(QFileInfo(file).absolutePath());
  if (!image.save(file, "PNG")) qFatal("cannot write %s", qPrintable(file));
}

// Records the path only after saveUnlisted has written the image, so the list holds only files
// that exist.
void save(const QImage& image, const QString& path) {
  saveUnlisted(image, path);
  written << path;
}

// Round caps and joins, so that short strokes drawn at small scales end softly instead of
// squarely.
QPen roundPen(const QColor& colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// --- glyphs --------------------------------------------------------------

void minimizeGlyph(QPainter& p, const QColor& ink) {
  p.setPen(roundPen(ink, 2.6));
  p.drawLine(QPointF(6, 17), QPointF(18, 17));
}

void hideGlyph(QPainter& p, const QColor& ink) {
  p.setPen(roundPen(ink, 2.4));
  p.drawLine(QPointF(12, 4), QPointF(12, 14));
  p.drawPolyline(QPolygonF({QPointF(7.5, 10), QPointF(12, 14.5), QPointF(16.5, 10)}));
  p.drawLine(QPointF(6, 19.5), QPointF(18, 19.5));
}

void closeGlyph(QPainter& p, const QColor& ink) {
  p.setPen(roundPen(ink, 2.6));
  p.drawLine(QPointF(7, 7), QPointF(17, 17));
  p.drawLine(QPointF(17, 7), QPointF(7, 17));
}

void ringGlyph(QPainter& p, const QColor& ink) {
  p.setPen(roundPen(ink, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
}

void infoGlyph(QPainter& p, const QColor& ink) {
  ringGlyph(p, ink);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(12, 7.6), 1.6, 1.6);
  p.setPen(roundPen(ink, 2.6));
  p.drawLine(QPointF(12, 11.5), QPointF(12, 17));
}

void aboutGlyph(QPainter& p, const QColor& ink) {
  ringGlyph(p, ink);
  p.setPen(roundPen(ink, 2.3));
  QPainterPath hook;
  hook.moveTo(8.8, 9.4);
  hook.cubicTo(8.8, 5.2, 15.4, 5.2, 15.4, 9.2);
  hook.cubicTo(15.4, 11.6, 12, 11.8, 12, 14.2);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(12, 17.6), 1.5, 1.5);
}

void speaker(QPainter& p, const QColor& ink) {
  p.setPen(roundPen(ink, 1.2));
  p.setBrush(ink);
  p.drawPolygon(QPolygonF({QPointF(3.5, 9), QPointF(7.5, 9), QPointF(12, 5), QPointF(12, 19), QPointF(7.5, 15),
                           QPointF(3.5, 15)}));
}

void soundOnGlyph(QPainter& p, const QColor& ink) {
  speaker(p, ink);
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(ink, 2));
  // Qt arc angles are in sixteenths of a degree. Starting at -50° and sweeping 100° gives an arc
  // centred on the right-hand side, opening away from the speaker. The second, larger rect draws
  // the outer wave.
  p.drawArc(QRectF(10, 8, 8, 8), -50 * 16, 100 * 16);
  p.drawArc(QRectF(8, 4.5, 14, 15), -50 * 16, 100 * 16);
}

void soundOffGlyph(QPainter& p, const QColor& ink) {
  speaker(p, ink);
  // The cross is drawn in kOnAir rather than ink, so it stays red in every button state.
  p.setPen(roundPen(kOnAir, 2.2));
  p.drawLine(QPointF(15, 9), QPointF(21, 15));
  p.drawLine(QPointF(21, 9), QPointF(15, 15));
}

void screen(QPainter& p, const QColor& ink) {
  p.setPen(roundPen(ink, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(2.5, 4.5, 19, 13), 2, 2);
  p.drawLine(QPointF(8.5, 20.5), QPointF(15.5, 20.5));
}

void videoOnGlyph(QPainter& p, const QColor& ink) {
  screen(p, ink);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(QPolygonF({QPointF(10, 8), QPointF(15.5, 11), QPointF(10, 14)}));
}

void videoOffGlyph(QPainter& p, const QColor& ink) {
  screen(p, ink);
  p.setPen(roundPen(kOnAir, 2.2));
  p.drawLine(QPointF(4, 3), QPointF(20, 21));
}

void settingsGlyph(QPainter& p, const QColor& ink) {
  QPainterPath gear;
  gear.addEllipse(QPointF(12, 12), 7, 7);
  // Eight teeth, one every 45°. Each block is made at the top of the gear, rotated about the
  // centre (12,12) by translate, rotate and translate back, then merged into the outline.
  for (int tooth = 0; tooth < 8; ++tooth) {
    QTransform turn;
    turn.translate(12, 12).rotate(tooth * 45).translate(-12, -12);
    QPainterPath block;
    block.addRoundedRect(QRectF(10.2, 2, 3.6, 5), 0.8, 0.8);
    gear = gear.united(turn.map(block));
  }
  QPainterPath hole;
  hole.addEllipse(QPointF(12, 12), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // Cutting the hole out of the filled shape leaves the gear's centre transparent rather than
  // painted over.
  p.drawPath(gear.subtracted(hole));
}

void startGlyph(QPainter& p, const QColor& ink) {
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(ink, 1.8));
  p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kOnAir);
  p.drawEllipse(QPointF(12, 12), 5.8, 5.8);
}

void stopGlyph(QPainter& p, const QColor& ink) {
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(ink, 1.8));
  p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kOnAir);
  p.drawRoundedRect(QRectF(7.8, 7.8, 8.4, 8.4), 1.2, 1.2);
}

void restoreGlyph(QPainter& p, const QColor& ink) {
  p.setPen(roundPen(ink, 2.4));
  p.drawLine(QPointF(12, 20), QPointF(12, 9));
  p.drawPolyline(QPolygonF({QPointF(7.5, 13), QPointF(12, 8.5), QPointF(16.5, 13)}));
  p.drawLine(QPointF(6, 4.5), QPointF(18, 4.5));
}

// Ignores the ink and uses fixed folder colours, which is why main passes an empty QColor for this
// picture.
void browseGlyph(QPainter& p, const QColor&) {
  p.setPen(roundPen(QColor(0x8a, 0x5a, 0x10), 1.4));
  p.setBrush(QColor(0xf0, 0xb4, 0x3c));
  QPainterPath folder;
  folder.moveTo(2.5, 6);
  folder.lineTo(9, 6);
  folder.lineTo(11, 8);
  folder.lineTo(21.5, 8);
  folder.lineTo(21.5, 19.5);
  folder.lineTo(2.5, 19.5);
  folder.closeSubpath();
  p.drawPath(folder);
}

// --- buttons -------------------------------------------------------------

const std::pair<State, const char*> kStates[] = {
    {State::Normal, "normal"}, {State::Hover, "hover"}, {State::Pressed, "pressed"}};

// Pressed takes precedence over danger, so a danger button uses the ordinary pressed face. At rest
// it uses the normal face; only hover shows kDangerFace.
Face faceFor(State state, bool danger) {
  if (state == State::Pressed) return kPressedFace;
  if (state == State::Hover) return danger ? kDangerFace : kHoverFace;
  return kNormalFace;
}

// The half-pixel inset puts the 1-pixel border on pixel centres so it stays crisp. The second
// outline, one pixel further in with radius - 1 to follow the curve, is a faint white highlight.
void drawFace(QPainter& p, const QRectF& box, qreal radius, const Face& face) {
  QLinearGradient shade(box.topLeft(), box.bottomLeft());
  shade.setColorAt(0, face.top);
  shade.setColorAt(1, face.bottom);
  p.setPen(QPen(kEdge, 1));
  p.setBrush(shade);
  p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.setPen(QPen(QColor(255, 255, 255, 28), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
}

// Writes buttons/<name>/normal.png, hover.png and pressed.png.
void drawButton(const QString& name, int size, const Glyph& glyph, bool danger = false) {
  for (const auto& [state, stateName] : kStates) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Corner radius scales with the button: 22 / 4.5 ≈ 4.9 and 34 / 4.5 ≈ 7.6.
    drawFace(p, QRectF(0, 0, size, size), size / 4.5, faceFor(state, danger));
    const qreal glyphBox = size * 0.64;
    // The glyph takes 64% of the button and is centred. For 34 pixels this gives a box of 21.76
    // and an offset of 6.12. When pressed, a further 0.8 shifts the glyph down and to the right,
    // so it looks pushed in.
    const qreal offset = (size - glyphBox) / 2 + (state == State::Pressed ? 0.8 : 0);
    p.translate(offset, offset);
    // Maps the glyphs' 24-unit coordinates onto the glyph box.
    p.scale(glyphBox / 24, glyphBox / 24);
    glyph(p, state == State::Hover ? kInkBright : kInk);
    // The painter must end before the image is saved, so that all painting has reached the image.
    p.end();
    save(image, QStringLiteral("buttons/%1/%2.png").arg(name, QLatin1String(stateName)));
  }
}

// The face of the buttons that draw their own caption, 70 x 28.
void drawCaptionButton() {
  for (const auto& [state, stateName] : kStates) {
    QImage image = canvas(70, 28);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the face is drawn here; these images carry no glyph.
    drawFace(p, QRectF(0, 0, 70, 28), 6, faceFor(state, false));
    p.end();
    save(image, QStringLiteral("buttons/caption/%1.png").arg(QLatin1String(stateName)));
  }
}

void drawMenuPicture(const QString& name, const Glyph& glyph, const QColor& ink) {
  QImage image = canvas(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Shrinks the 24-unit glyph coordinates onto the 16-pixel menu picture.
  p.scale(16.0 / 24, 16.0 / 24);
  glyph(p, ink);
  p.end();
  save(image, QStringLiteral("menu/%1.png").arg(name));
}

// --- icons ---------------------------------------------------------------

// A transmitter mast with `waves` pairs of waves, on a rounded badge, drawn
// in a 32 x 32 box; line widths grow as the picture shrinks so that the 16
// pixel picture stays legible.
void drawMastIcon(QPainter& p, int size, const QColor& badge, const QColor& waveInk, int waves) {
  // One output pixel in the 32-unit drawing space: 2 at size 16, 1 at 32 and about 0.67 at 48. The
  // scale below turns a width of thick back into exactly one pixel.
  const qreal thick = 32.0 / size;
  p.scale(size / 32.0, size / 32.0);
  QLinearGradient shade(0, 0, 0, 32);
  shade.setColorAt(0, badge.lighter(135));
  shade.setColorAt(1, badge);
  p.setPen(QPen(kEdge, thick));
  p.setBrush(shade);
  // Inset by half a stroke so the whole border lies inside the box.
  p.drawRoundedRect(QRectF(0.5 * thick, 0.5 * thick, 32 - thick, 32 - thick), 7, 7);

  // Mast width in units: 2.1 at size 32, and 3.6 units (1.8 pixels) at size 16.
  p.setPen(roundPen(kInkBright, 1.5 * thick + 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(10.5, 27), QPointF(16, 12.5), QPointF(21.5, 27)}));
  p.drawLine(QPointF(12.6, 21.5), QPointF(19.4, 21.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kInkBright);
  p.drawEllipse(QPointF(16, 11), 2.4, 2.4);

  p.setPen(roundPen(waveInk, 1.4 * thick + 0.5));
  p.setBrush(Qt::NoBrush);
  for (int wave = 1; wave <= waves; ++wave) {
    // The radius grows 3.6 units per wave: 6.1, 9.7 and 13.3 for waves 1 to 3. With waves at 0 the
    // loop draws nothing.
    const qreal radius = 2.5 + 3.6 * wave;
    const QRectF ring(16 - radius, 11 - radius, 2 * radius, 2 * radius);
    // Each ring gives two 80° arcs centred on the mast tip (16,11): one on the right from -40°,
    // one on the left from 140°.
    p.drawArc(ring, -40 * 16, 80 * 16);
    p.drawArc(ring, 140 * 16, 80 * 16);
  }
}

void drawIcon(const QString& name, const QList<int>& sizes, const QColor& badge, const QColor& waveInk, int waves) {
  for (int size : sizes) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawMastIcon(p, size, badge, waveInk, waves);
    p.end();
    save(image, QStringLiteral("icons/%1/%2.png").arg(name).arg(size));
  }
}

// --- window skin -------------------------------------------------------------

void drawSkin() {
  // The skin is 722 × 488 pixels.
  const QRectF window(0, 0, 722, 488);
  QImage image = canvas(722, 488);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient body(0, 0, 0, 488);
  body.setColorAt(0, QColor(0x2a, 0x30, 0x3b));
  body.setColorAt(0.07, QColor(0x1e, 0x23, 0x2b));
  body.setColorAt(1, QColor(0x10, 0x13, 0x18));
  p.setPen(QPen(QColor(0x5a, 0x65, 0x75), 1));
  p.setBrush(body);
  p.drawRoundedRect(window.adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
  p.setPen(QPen(kEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(window.adjusted(1.5, 1.5, -1.5, -1.5), 13, 13);

  // Title: a small mast and the name.
  p.save();
  // The title mast reuses drawMastIcon at 20 pixels; save and restore keep this translation and
  // its internal scale away from the rest of the skin.
  p.translate(12, 6);
  drawMastIcon(p, 20, QColor(0x9e, 0x1f, 0x1b), kInkBright, 2);
  p.restore();
  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(12);
  title.setBold(true);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
  p.setFont(title);
  p.setPen(QColor(0xd5, 0xdb, 0xe3));
  p.drawText(QPointF(40, 20.5), QStringLiteral("VISTACAST"));

  // The display area, sunk into the body.
  const QRectF display(34, 32, 652, 374);
  // A dark outer frame two pixels outside the display, then a lighter rim on its edge around the
  // near-black fill.
  p.setPen(QPen(QColor(0, 0, 0, 150), 1));
  p.drawRect(display.adjusted(-2.5, -2.5, 2.5, 2.5));
  p.setPen(QPen(QColor(0x3a, 0x43, 0x52), 1));
  p.setBrush(QColor(0x05, 0x06, 0x08));
  p.drawRect(display.adjusted(-0.5, -0.5, 0.5, 0.5));

  // The button row and the status strip below it.
  p.setPen(QPen(QColor(0x2e, 0x36, 0x42), 1));
  p.setBrush(QColor(0x0c, 0x0e, 0x12));
  p.drawRoundedRect(QRectF(30.5, 406.5, 661, 41), 8, 8);
  // A faint light line just below a dark one forms a groove between the button row and the status
  // strip.
  p.setPen(QPen(QColor(255, 255, 255, 18), 1));
  p.drawLine(QPointF(20, 449.5), QPointF(702, 449.5));
  p.setPen(QPen(QColor(0, 0, 0, 160), 1));
  p.drawLine(QPointF(20, 448.5), QPointF(702, 448.5));
  // saveUnlisted below keeps the skin out of the resource list.
  p.end();
  // The build packs the skin into ready pixels; the PNG is only its source.
  saveUnlisted(image, QStringLiteral("skin/main.png"));
}

void writeResourceList() {
  QFile file(assetsFolder + QStringLiteral("/assets.qrc"));
  // Truncation means each run replaces the whole list rather than adding to it.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write assets.qrc");
  QTextStream out(&file);
  out << "<!DOCTYPE RCC>\n<!-- Written by tools/draw-artwork.sh. -->\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
  // Sorting makes the file's order independent of the order things were drawn.
  written.sort();
  for (const QString& path : written) out << "    <file>" << path << "</file>\n";
  out << "  </qresource>\n</RCC>\n";
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Exactly one argument, the assets folder, is required.
  if (argc != 2) qFatal("usage: draw-artwork <assets folder>");
  assetsFolder = QString::fromLocal8Bit(argv[1]);

  // The skin goes through saveUnlisted, so drawing it first has no effect on the list.
  drawSkin();

  drawButton(QStringLiteral("BMinimizar"), 22, minimizeGlyph);
  drawButton(QStringLiteral("BOcultar"), 22, hideGlyph);
  // Marked as danger, so its hover face uses kDangerFace.
  drawButton(QStringLiteral("BSair"), 22, closeGlyph, true);
  drawButton(QStringLiteral("BInfo"), 34, infoGlyph);
  drawButton(QStringLiteral("BSobre"), 34, aboutGlyph);
  drawButton(QStringLiteral("BSomAtivo"), 34, soundOnGlyph);
  drawButton(QStringLiteral("BSomDesativo"), 34, soundOffGlyph);
  drawButton(QStringLiteral("BVideoAtivado"), 34, videoOnGlyph);
  drawButton(QStringLiteral("BVideoDesativado"), 34, videoOffGlyph);
  drawButton(QStringLiteral("BConfigArq"), 34, settingsGlyph);
  drawButton(QStringLiteral("BAtivar"), 34, startGlyph);
  drawButton(QStringLiteral("BDesativar"), 34, stopGlyph);
  drawCaptionButton();

  drawMenuPicture(QStringLiteral("close"), closeGlyph, kOnAir);
  drawMenuPicture(QStringLiteral("hide"), hideGlyph, QColor(0x4a, 0x55, 0x66));
  drawMenuPicture(QStringLiteral("restore"), restoreGlyph, QColor(0x4a, 0x55, 0x66));
  drawMenuPicture(QStringLiteral("start"), startGlyph, QColor(0x4a, 0x55, 0x66));
  drawMenuPicture(QStringLiteral("stop"), stopGlyph, QColor(0x4a, 0x55, 0x66));
  // An invalid colour, accepted because browseGlyph ignores its ink.
  drawMenuPicture(QStringLiteral("browse"), browseGlyph, QColor());

  drawIcon(QStringLiteral("MAINICON"), {16, 24, 32, 48}, QColor(0xb7, 0x23, 0x1e), kInkBright, 3);
  // Frames 1 to 4 show 0 to 3 waves, so the first frame is a bare mast; these icons are made only
  // up to 32 pixels.
  for (int frame = 1; frame <= 4; ++frame)
    drawIcon(QStringLiteral("ONAIR%1").arg(frame), {16, 24, 32}, QColor(0x1d, 0x23, 0x2c), kOnAir, frame - 1);

  // Must come after every save, since it lists only the paths recorded so far.
  writeResourceList();
  return 0;
}
