#pragma once
// The seal document, by concern: the seal's design and the pictures it names
// (document/SealDesign.h), the editor's state (rows shown, the shape editor's
// drag, the preview's scroll), the working image with its Undo, and the session
// (language, start folder, random generator). One instance per window or
// renderer run; "Create" itself reads only the design and the pictures
// (render/RenderSeal.h).

#include "core/document/Random.h"
#include "core/document/SealDesign.h"

#include <QImage>
#include <QList>
#include <QString>
#include <array>

namespace tamblor {

// Controls of one row slot on the pages "Строки" and "Параметры строк"
// (the first, second or third row shown). They are the live copy of the rows
// until written back.
struct RowSlotControls {
    // page "Строки"
    std::array<QString, 2> text;                                                   // upper / lower line text
    std::array<QString, 2> font{QStringLiteral("Arial"), QStringLiteral("Arial")}; // upper / lower line font
    std::array<int, 2> size{30, 30};                                               // upper / lower line size, points
    std::array<bool, 2> bold{false, false};                                        // "Bold:"
    std::array<bool, 2> italic{false, false};                                      // "Italic:"
    // page "Параметры строк"
    QString underlineText = QStringLiteral("0");    // "Толщина линии подчёркивания" (mm)
    int underlineTenths = 0;                        // its stepper, tenths
    QString topIndentText = QStringLiteral("0");    // "Отступ сверху" (mm)
    int topIndentTenths = 0;                        // its stepper, tenths
    QString bottomIndentText = QStringLiteral("0"); // "Отступ снизу" (mm)
    int bottomIndentTenths = 0;                     // its stepper, tenths
    bool inverse = false;                           // "Инверсия"
    QString starText;                               // "Звезда": the glyph shown
    int starPosition = 1;                           // "Звезда": position 1..17
    QString angleText = QStringLiteral("0");        // "Угол поворота"
    int angleCounter = 0;                           // its stepper, -360..360
};

// Controls of one centre line slot on the page "Центр печти".
struct CentreSlotControls {
    QString text;                             // text
    QString font = QStringLiteral("Arial");   // font
    int size = 30;                            // size, points
    bool bold = false;                        // "Bold:"
    bool italic = false;                      // "Italic:"
    QString indentText = QStringLiteral("0"); // "Отступ:" (mm)
    int indentTenths = 0;                     // its stepper, tenths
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
    QImage modelView; // the 133 x 133 model view of the shape editor

    // Small views of the pictures
    QImage centrePictureInk; // two-tone 89 x 89 view of the centre picture
    QImage frameThumbnail;   // two-tone 60 x 39 thumbnail of the frame picture

    bool settingColour = false; // the sliders are being moved to a dialog's colour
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
    QImage workImage; // the working image
    // Pixel format the bitmap saver keeps when no build has run since the seal
    // was opened: the bits per pixel of the opened file and, for 1, 4 and 8 bits,
    // its colour table. 24 after "Create".
    int workImageBits = 24;
    QList<QRgb> workImageColourTable;

    QImage undoImage;           // 767 x 767 undo buffer, made by the first edit that saves Undo
    bool undoAvailable = false; // "Undo" shown
};

// The running program around the seal.
struct SessionState {
    bool english = false;
    QString startDir;       // where the default pictures are found
    bool builtOnce = false; // "Create" has run
    Random random;          // the one random generator of the session
};

// Everything one window (or one renderer run) works on, by concern.
struct SealDocument {
    // Every default of a fresh start but the contour, which is geometry's to
    // build, and the pages' controls, which are the editor's to fill:
    // freshDocument() (session/FreshDocument.h) adds the default circle and
    // loads the pages.
    SealDocument();

    SealDesign design;
    SealPictures pictures;
    EditorState editor;
    SealImage image;
    SessionState session;
    QString statusNotice; // left in the status bar after "Create" (what a stage could not lay)
};

} // namespace tamblor
