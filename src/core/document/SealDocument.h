#pragma once
// The seal document: every parameter of the seal being designed, including the
// settings that the window shows in its controls, and the little run-time state
// that goes with them. One instance per process, owned by whoever runs "Create".

#include "core/document/Random.h"

#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tamblor {

constexpr int kRowCount = 50;          // rows of ring text, numbered 1..50
constexpr int kCentreLineCount = 50;   // centre lines, numbered 1..50
constexpr int kVertexCapacity = 1000;  // vertex indices -1..1000; 1..999 usable
constexpr int kMaxVertices = 999;
constexpr int kPathCapacity = 30001;   // path indices 0..30000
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
    int star = 0;           // index 0..16 into the star table
    int angle = 0;          // whole degrees
    double underline = 0.0; // mm
    double topIndent = 0.0; // mm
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

// Controls of one row slot on the pages "Строки" and "Параметры строк"
// (the first, second or third row shown). They are the live copy of the rows
// until written back.
struct RowSlotControls {
    // page "Строки"
    std::array<QString, 2> text;                 // Edit1..3 / Edit4..6
    std::array<QString, 2> font{QStringLiteral("Arial"), QStringLiteral("Arial")}; // ComboBox1..3 / 4..6
    std::array<int, 2> size{30, 30};             // SpinEdit1..3 / 4..6
    std::array<bool, 2> bold{false, false};      // CheckBox2,4,6 / 8,10,12
    std::array<bool, 2> italic{false, false};    // CheckBox3,5,7 / 9,11,13
    // page "Параметры строк"
    QString underlineText = QStringLiteral("0");    // Edit13..15
    int underlineTenths = 0;                        // UpDown5..7
    QString topIndentText = QStringLiteral("0");    // Edit16..18
    int topIndentTenths = 0;                        // UpDown8..10
    QString bottomIndentText = QStringLiteral("0"); // Edit19..21
    int bottomIndentTenths = 0;                     // UpDown11..13
    bool inverse = false;                           // CheckBox17..19
    QString starText;                               // Edit22..24 (glyph shown)
    int starPosition = 1;                           // UpDown14..16, 1..17
    QString angleText = QStringLiteral("0");        // Edit10..12
    int angleCounter = 0;                           // UpDown2..4, -360..360
};

// Controls of one centre line slot on the page "Центр печти".
struct CentreSlotControls {
    QString text;                                  // Edit26..28
    QString font = QStringLiteral("Arial");        // ComboBox8..10
    int size = 30;                                 // SpinEdit11..13
    bool bold = false;                             // CheckBox22,24,26
    bool italic = false;                           // CheckBox23,25,27
    QString indentText = QStringLiteral("0");      // Edit29..31
    int indentTenths = 0;                          // UpDown19..21
};

// Settings the window keeps in single controls (not per row).
struct Settings {
    // page "Параметры строк"
    bool autoDistribute = true;    // CheckBox20 "Автораспределение"
    bool minimumIndent = false;    // CheckBox21 "Минимальный отступ"
    bool angleQuotes = false;      // CheckBox31 "Угловые кавычки"
    bool splitBySides = false;     // CheckBox1 "Разбиение по сторонам"
    bool cornerStars = true;       // CheckBox30 "Звёздочки" в углах
    QString letterGapText = QStringLiteral("0,1"); // Edit25 "Отступ в строке" (mm)
    int letterGapTenths = 1;       // UpDown17

    // page "Центр печти"
    bool centrePicture = true;     // CheckBox28 "Картинка в центре"
    int brightness = 0;            // TrackBar1, -384..383
    int pictureSizeX = 90;         // SpinEdit14, per cent
    int pictureSizeY = 90;         // SpinEdit15
    bool pictureAutoSize = true;   // CheckBox29 "Авторазмер"
    QString pictureOffsetXText = QStringLiteral("0"); // Edit32 (mm)
    QString pictureOffsetYText = QStringLiteral("0"); // Edit33
    int pictureOffsetXCounter = 0; // UpDown22, -1000..1000
    int pictureOffsetYCounter = 0; // UpDown23
    QString outlineText = QStringLiteral("0,2");      // Edit34 "Толщина обвода" (mm)
    int outlineTenths = 2;         // UpDown24

    // page "Форма печати"
    // Down state of the tool buttons SpeedButton7, 6, 5, 4, 3
    // (rectangle, circle, ellipse, polygon, broken line).
    std::array<bool, 5> shapeButtonDown{false, false, false, false, false};
    int sealSizeMmControl = 40;    // SpinEdit7, 20..160
    int imageSizeControl = 768;    // SpinEdit8, 150..2000 (hidden)
    int polygonSides = 3;          // SpinEdit9, 3..16
    QString radiusXText = QStringLiteral("19,1"); // Edit7 (mm)
    QString radiusYText = QStringLiteral("19,1"); // Edit8 (mm)
    int framePictureChoice = 1;    // UpDown18, 1..4 (r1.bmp .. r4.bmp)
    int framePictureCount = 10;    // SpinEdit10, 1..1000
    QString frameThicknessText = QStringLiteral("1"); // Edit9 (mm)
    int frameThicknessCounter = 0; // UpDown1
    bool frameConvex = false;      // CheckBox14 "Выпуклость"
    bool frameEven = true;         // CheckBox15 "Равномерность"
    bool frameAlongSide = false;   // CheckBox16 "Распр-ние по стороне"

    // page "Создание и редактирование"
    int trackRed = 0;              // TrackBar2, 0..252
    int trackGreen = 0;            // TrackBar3, 0..252
    int trackBlue = 0;             // TrackBar4, 0..254
    int rotationAngle = 0;         // SpinEdit16, -360..360
    int ageingLines = 300;         // SpinEdit18, 1..5000
    int ageingTolerance = 3;       // SpinEdit19, 1..9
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

    std::uint32_t inkColour = 0; // 0x00BBGGRR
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

    // Bitmap coordinate of working-image coordinate 0.
    int imageHalf() const { return imageSize / 2; }
    // Millimetres to working-image pixels: Round(mm * imageSize / sealSizeMm).
    // Kept within +-2^20 pixels (0 for a value that is not finite), so absurd
    // lengths from a file cannot overflow the depths and positions built on it.
    int mmToPx(double mm) const;
};

// The pictures the design names, as loaded.
struct SealPictures {
    QImage centrePicture;        // the centre picture, full size
    QImage framePicture;         // the frame picture
};

// What the editor pages show and the mouse is doing: rows shown, the shape
// editor's drag, the preview's scroll and zoom.
struct EditorState {
    // Row windows of the editor pages
    int lineRow = 1;
    int linesPageRow = 1;
    int paramsPageRow = 1;
    int centreRow = 1;
    int reservedPageRow = 1; // spare remembered position carried by the parameter file

    // Editor page controls: three slots each, the live copy of the rows shown
    std::array<RowSlotControls, 3> rowSlots;
    std::array<CentreSlotControls, 3> centreSlots;

    // Shape editor mouse state (model units)
    int pressX = 0, pressY = 0;
    int releaseX = 0, releaseY = 0;
    int dragRadius = 0;
    int lastMouseX = 0, lastMouseY = 0;
    int anchorX = 0, anchorY = 0;
    bool dragging = false;
    bool shapeOpen = false;
    bool shapeComputed = false;
    QImage modelView;            // the 133 x 133 model view of the shape editor

    // Small views of the pictures
    QImage centrePictureInk;     // two-tone 89 x 89 view of the centre picture
    QImage frameThumbnail;       // two-tone 60 x 39 thumbnail of the frame picture

    bool settingColour = false;  // the sliders are being moved to a dialog's colour
    bool zoomed = false;
    int scrollX = 0, scrollY = 0; // preview scroll bar positions
    int scrollMax = 617;          // horizontal scroll bar maximum
    int scrollMaxY = 617;         // vertical scroll bar maximum
    // The commands that need a seal ("+", "Full scr", both save commands) are
    // shown: after "Create" or after opening a finished seal.
    bool sealCommandsShown = false;
};

// The working image and its Undo.
struct SealImage {
    QImage workImage;            // the working image
    // Pixel format the bitmap saver keeps when no build has run since the seal
    // was opened: the bits per pixel of the opened file and, for 1, 4 and 8 bits,
    // its colour table. 24 after "Create".
    int workImageBits = 24;
    QList<QRgb> workImageColourTable;

    QImage undoImage;            // 767 x 767 undo buffer
    bool undoAvailable = false;  // "Undo" shown
};

// The running program around the seal.
struct SessionState {
    bool english = false;
    QString startDir;            // where the default pictures are found
    bool builtOnce = false;      // "Create" has run
    Random random;               // the one random generator of the session
};

// Everything one window (or one renderer run) works on, by concern.
struct SealDocument {
    SealDocument(); // builds every default of a fresh start

    SealDesign design;
    SealPictures pictures;
    EditorState editor;
    SealImage image;
    SessionState session;
    QString statusNotice; // left in the status bar after "Create" (what a stage could not lay)
};

// Star table: 17 fixed (font, character code) pairs; a row stores an index 0..16.
struct StarGlyph {
    const char *font;      // font name as the old program named it
    unsigned char code;    // character code in that font
    char32_t unicode;      // the same glyph as a Unicode character
};
const std::array<StarGlyph, 17> &starTable();

} // namespace tamblor
