#pragma once
// The seal's design: what a parameter file saves and "Create" reads (rows of
// ring text, centre lines, the settings of the pages, the contour, the ink),
// and the pictures it names. The drawing code reads these alone, never the
// editor's or the session's state (document/SealDocument.h).

#include "core/document/ProtectiveElement.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tamblor {

constexpr int kRowCount = 50;         // rows of ring text, numbered 1..50
constexpr int kCentreLineCount = 50;  // centre lines, numbered 1..50
constexpr int kVertexCapacity = 1000; // vertex indices -1..1000; 1..999 usable
constexpr int kMaxVertices = 999;
constexpr int kPathCapacity = 30001; // path indices 0..30000
constexpr int kDefaultImageSize = 768;

// Shape kind codes of the contour.
enum ShapeKind : int {
    ShapeNone = 0,
    ShapePolygon = 1,
    ShapePolyline = 2,
    ShapeRectangle = 3,
    ShapeEllipse = 4,
    ShapeCircle = 5,
};

// One row of ring text: element 0 is the upper line, element 1 the lower line.
struct RingRow {
    std::array<QString, 2> text;
    std::array<QString, 2> font{QStringLiteral("Arial"), QStringLiteral("Arial")};
    std::array<int, 2> size{30, 30};
    std::array<bool, 2> bold{false, false};
    std::array<bool, 2> italic{false, false};
    bool inverse = false;
    int star = 0;              // index 0..16 into the star table
    int angle = 0;             // whole degrees
    double underline = 0.0;    // mm
    double topIndent = 0.0;    // mm
    double bottomIndent = 0.1; // mm
};

struct CentreLine {
    QString text;
    QString font = QStringLiteral("Arial");
    bool bold = false;
    bool italic = false;
    double indent = 0.0; // mm
    int size = 30;
};

// Settings the window keeps in single controls (not per row).
struct Settings {
    // page "Параметры строк"
    bool autoDistribute = true;                    // "Автораспределение"
    bool minimumIndent = false;                    // "Минимальный отступ"
    bool angleQuotes = false;                      // "Угловые кавычки"
    bool splitBySides = false;                     // "Разбиение по сторонам"
    bool cornerStars = true;                       // "Звёздочки" в углах
    QString letterGapText = QStringLiteral("0,1"); // "Отступ в строке" (mm)
    int letterGapTenths = 1;                       // its stepper, tenths

    // page "Центр печти"
    bool centrePicture = true;                        // "Картинка в центре"
    int brightness = 0;                               // "Яркость:" slider, -384..383
    int pictureSizeX = 90;                            // "Размеры в %:" width, per cent
    int pictureSizeY = 90;                            // height, per cent
    bool pictureAutoSize = true;                      // "Авторазмер"
    QString pictureOffsetXText = QStringLiteral("0"); // centre picture offset "по X" (mm)
    QString pictureOffsetYText = QStringLiteral("0"); // offset "по Y" (mm)
    int pictureOffsetXCounter = 0;                    // its stepper, -1000..1000
    int pictureOffsetYCounter = 0;                    // its stepper, -1000..1000
    QString outlineText = QStringLiteral("0,2");      // "Толщина обвода:" (mm)
    int outlineTenths = 2;                            // its stepper, tenths

    // page "Форма печати"
    // Down state of the contour tools: rectangle, circle, ellipse, polygon, broken line.
    std::array<bool, 5> shapeButtonDown{false, false, false, false, false};
    int sealSizeMmControl = 40;                       // "Размер в мм:", 20..160
    int imageSizeControl = 768;                       // "Размер в пикс.:", 150..2000 (hidden)
    int polygonSides = 3;                             // "Число сторон:", 3..16
    QString radiusXText = QStringLiteral("19,1");     // "Радиус X:" (mm)
    QString radiusYText = QStringLiteral("19,1");     // "Радиус Y:" (mm)
    int framePictureChoice = 1;                       // the supplied frame picture, 1..4 (r1.bmp .. r4.bmp)
    int framePictureCount = 10;                       // "Кол-во картинок:", 1..1000
    QString frameThicknessText = QStringLiteral("1"); // "Толщина рамки в мм:" (mm)
    int frameThicknessCounter = 0;                    // its stepper
    bool frameConvex = false;                         // "Выпуклость"
    bool frameEven = true;                            // "Равномерность"
    bool frameAlongSide = false;                      // "Распр-ние по стороне"

    // page "Создание и редактирование"
    int trackRed = 0;        // red slider, 0..252
    int trackGreen = 0;      // green slider, 0..252
    int trackBlue = 0;       // blue slider, 0..254
    int rotationAngle = 0;   // "Угол поворота", -360..360
    int ageingLines = 300;   // "Кол-во линий:", 1..5000
    int ageingTolerance = 3; // "Допуск:", 1..9
};

// The seal itself: what a parameter file saves and "Create" reads.
struct SealDesign {
    // Units and scales
    int sealSizeMm = 40;
    int imageSize = kDefaultImageSize;
    double modelScale = kDefaultImageSize / 132.0;

    // Records, numbered 1..50 (index 0 unused)
    std::array<RingRow, kRowCount + 1> lines;
    std::array<CentreLine, kCentreLineCount + 1> centreLines;

    Settings settings;

    // Contour
    int shapeType = ShapeNone;
    int pathShape = ShapeCircle;
    int vertexCount = 0;
    // Vertex arrays indexed -1..1000: use vertexX[k + 1] through the accessors below.
    std::array<int, kVertexCapacity + 2> vertexXStore{};
    std::array<int, kVertexCapacity + 2> vertexYStore{};
    std::array<int, kVertexCapacity + 2> vertexFlagsStore{};
    int &vertexX(int k) { return vertexXStore.at(static_cast<std::size_t>(k + 1)); }
    int &vertexY(int k) { return vertexYStore.at(static_cast<std::size_t>(k + 1)); }
    int &vertexFlags(int k) { return vertexFlagsStore.at(static_cast<std::size_t>(k + 1)); }
    int vertexX(int k) const { return vertexXStore.at(static_cast<std::size_t>(k + 1)); }
    int vertexY(int k) const { return vertexYStore.at(static_cast<std::size_t>(k + 1)); }
    int vertexFlags(int k) const { return vertexFlagsStore.at(static_cast<std::size_t>(k + 1)); }

    int pathLast = -1;
    std::vector<int> pathX = std::vector<int>(kPathCapacity, 0);
    std::vector<int> pathY = std::vector<int>(kPathCapacity, 0);
    std::vector<int> pathAngle = std::vector<int>(kPathCapacity, 0);
    std::vector<int> pathBreak = std::vector<int>(kPathCapacity, 0);
    int radiusXPx = 0;
    int radiusYPx = 0;
    bool contourRound = true;

    // Pictures by file name (the pictures themselves are SealPictures)
    QString centrePicName;
    QString framePicName;

    std::uint32_t inkColour = 0;    // 0x00BBGGRR
    int smudgeDx = 0, smudgeDy = 0; // ageing direction, each -1..1

    // Where the seal goes on the printed sheet (mm from the sheet's corner)
    int printPosX = 150;
    int printPosY = 230;

    // Figures of the last build, kept because the parameter file stores them:
    // the depth of the frame and ring text from the contour, and the characters
    // of ring text to lay and laid.
    int ringInset = 0;
    int textCharTotal = 0;
    int textCharDone = 0;

    // Protective elements, drawn after every other stage in this order; none by default.
    ProtectiveElements protection;

    // Bitmap coordinate of working-image coordinate 0.
    int imageHalf() const { return imageSize / 2; }
    // Millimetres to working-image pixels: Round(mm * imageSize / sealSizeMm).
    // Kept within +-2^20 pixels (0 for a value that is not finite), so absurd
    // lengths from a file cannot overflow the depths and positions built on it.
    int mmToPx(double mm) const;
};

// The pictures the design names, as loaded.
struct SealPictures {
    QImage centrePicture; // the centre picture, full size
    QImage framePicture;  // the frame picture
};

// Star table: 17 fixed (font, character code) pairs; a row stores an index 0..16.
struct StarGlyph {
    const char *font;   // font name as the old program named it
    unsigned char code; // character code in that font
    char32_t unicode;   // the same glyph as a Unicode character
};
const std::array<StarGlyph, 17> &starTable();
// The text of star number index (0..16, kept within): one Unicode character,
// possibly outside the Basic Multilingual Plane.
QString starText(int index);

} // namespace tamblor
