#pragma once
// The object names of the windows' controls, in one place. The names are those
// the parameter file's control table, the JSON document's "controls", the
// demonstration recordings and the tests know the controls by, so they never
// change; window code names a control only through these constants.
//
// Each constant says what the control is; the comment gives its caption in
// quotes where it has one.

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace tamblor::control {

using Name = QLatin1String;

// ---- Windows ----
inline constexpr Name kMainWindow{"Form1"};
inline constexpr Name kLanguageWindow{"Form2"};
inline constexpr Name kAboutWindow{"Form4"};

// ---- The preview window ("Просмотр") ----
inline constexpr Name kPreviewWindow{"PreviewWindow"};
inline constexpr Name kPreviewView{"PreviewView"};           // the seal, zoomed and panned
inline constexpr Name kPreviewFit{"PreviewFit"};             // "По размеру окна"
inline constexpr Name kPreviewActual{"PreviewActual"};       // "100%"
inline constexpr Name kPreviewTrueSize{"PreviewTrueSize"};   // "Натуральный размер"
inline constexpr Name kPreviewZoomOut{"PreviewZoomOut"};     // "-"
inline constexpr Name kPreviewZoomIn{"PreviewZoomIn"};       // "+"
inline constexpr Name kPreviewFollow{"PreviewFollow"};       // "Следить за изменениями"
inline constexpr Name kPreviewZoomLabel{"PreviewZoomLabel"}; // the zoom in per cent
inline constexpr Name kPreviewMessage{"PreviewMessage"};     // what the last build could not do

// ---- The language chooser ----
inline constexpr Name kLanguagePrompt{"Label1"};       // "Choose your language:"
inline constexpr Name kEnglishButton{"Button1"};       // "English"
inline constexpr Name kRussianButton{"Button2"};       // "Russian"
inline constexpr Name kLanguageSeparator{"Shape1"};    // the line above the demonstration button
inline constexpr Name kDemonstrationButton{"Button3"}; // "Запуск демонстрации возможностей"

// ---- Menu, status bar, page tabs, timer ----
inline constexpr Name kFileMenu{"File1"};
inline constexpr Name kSaveSealItem{"N4"};       // "Сохранить печать"
inline constexpr Name kOpenSealItem{"N3"};       // "Открыть готовую печать"
inline constexpr Name kSaveParametersItem{"N5"}; // "Сохранить параметры"
inline constexpr Name kOpenParametersItem{"N6"}; // "Открыть параметры"
inline constexpr Name kExitItem{"N7"};           // "Выход"
// Beside the stored items, shown with the seal commands.
inline constexpr Name kOutputSeparator{"OutputSeparator"};
inline constexpr Name kExportItem{"ExportItem"};     // "Экспорт..."
inline constexpr Name kCopyItem{"CopyItem"};         // "Копировать"
inline constexpr Name kStampPdfItem{"StampPdfItem"}; // "Поставить печать на PDF..."
inline constexpr Name kRecentSeparator{"RecentSeparator"};
inline constexpr Name kRecentMenu{"RecentMenu"}; // "Недавние"
inline constexpr Name kProductionSeparator{"ProductionSeparator"};
inline constexpr Name kProductionItem{"ProductionItem"}; // "Для изготовления..."
// Templates, after every item above (TemplateCommands).
inline constexpr Name kTemplateSeparator{"TemplateSeparator"};
inline constexpr Name kNewFromTemplateItem{"NewFromTemplateItem"}; // "Новая по образцу..."
inline constexpr Name kSaveTemplateItem{"SaveTemplateItem"};       // "Сохранить как образец..."
inline constexpr Name kFitSizeItem{"FitSizeItem"};                 // "Подобрать размер"
inline constexpr Name kHelpMenu{"N1"};
inline constexpr Name kHelpItemsMenu{"N1Items"};
inline constexpr Name kHelpItem{"About1"}; // "Помощь"
inline constexpr Name kHelpSeparator{"N8"};
inline constexpr Name kAboutItem{"About2"}; // "О программе"
// After the menus above, never moving them.
inline constexpr Name kViewMenu{"ViewMenu"};       // "Вид"
inline constexpr Name kPreviewItem{"PreviewItem"}; // "Просмотр", F5
inline constexpr Name kStatusBar{"StatusBar1"};
inline constexpr Name kPageTabs{"TabbedNotebook1"};
inline constexpr Name kDemoTimer{"Timer1"};
inline constexpr Name kRecordBox{"CheckBox32"}; // "Record", hidden
inline constexpr Name kPlayBox{"CheckBox33"};   // "Play", hidden

// ---- File dialogs (their filters are looked up by these names) ----
inline constexpr Name kOpenPictureDialog{"OpenDialog1"};
inline constexpr Name kSaveSealDialog{"SaveDialog1"};
inline constexpr Name kOpenDocumentDialog{"OpenDialog2"};
inline constexpr Name kSaveDocumentDialog{"SaveDialog2"};
inline constexpr Name kExportDialog{"ExportDialog"};
inline constexpr Name kStampSaveDialog{"StampSaveDialog"};

// ---- Beside the pages: the preview and its commands ----
inline constexpr Name kPreview{"Image5"};
inline constexpr Name kPreviewScrollX{"ScrollBar1"};
inline constexpr Name kPreviewScrollY{"ScrollBar2"};
inline constexpr Name kCreateButton{"SpeedButton2"};  // "Создать"
inline constexpr Name kZoomButton{"SpeedButton15"};   // "+" / "-"
inline constexpr Name kRotateButton{"SpeedButton17"}; // "Повернуть"
inline constexpr Name kUndoButton{"SpeedButton31"};
inline constexpr Name kSaveButton{"SpeedButton33"}; // "Сохранить"
inline constexpr Name kFullScreenButton{"SpeedButton36"};

// ---- Page "Строки": ring text lines ----
inline constexpr Name kUpperLinesGroup{"Label5"};  // "Верхние строки:"
inline constexpr Name kLowerLinesGroup{"Label14"}; // "Нижние строки:"
inline constexpr Name kLinesTextHeading{"Label6"}; // "Текст:"
inline constexpr Name kLinesFontHeading{"Label7"}; // "Шрифт:"
inline constexpr Name kLinesSizeHeading{"Label8"}; // "Размер:"
inline constexpr Name kLinesPageBack{"SpeedButton8"};
inline constexpr Name kLinesPageForward{"SpeedButton9"};
inline constexpr Name kClearRingTextsButton{"SpeedButton34"}; // "Очистка"

// One line of a ring text row as the page shows it: the row's number, its text,
// font list, size, and the bold and italic ticks.
struct RingLineControls {
    Name number, text, font, size, bold, italic;
};
// [line][slot]: line 0 the upper lines, 1 the lower ones; slots 0..2 top down.
inline constexpr RingLineControls kRingLines[2][3] = {
    {{Name("Label1"), Name("Edit1"), Name("ComboBox1"), Name("SpinEdit1"), Name("CheckBox2"), Name("CheckBox3")},
     {Name("Label2"), Name("Edit2"), Name("ComboBox2"), Name("SpinEdit2"), Name("CheckBox4"), Name("CheckBox5")},
     {Name("Label3"), Name("Edit3"), Name("ComboBox3"), Name("SpinEdit3"), Name("CheckBox6"), Name("CheckBox7")}},
    {{Name("Label11"), Name("Edit4"), Name("ComboBox4"), Name("SpinEdit4"), Name("CheckBox8"), Name("CheckBox9")},
     {Name("Label12"), Name("Edit5"), Name("ComboBox5"), Name("SpinEdit5"), Name("CheckBox10"), Name("CheckBox11")},
     {Name("Label13"), Name("Edit6"), Name("ComboBox6"), Name("SpinEdit6"), Name("CheckBox12"), Name("CheckBox13")}},
};

// ---- Page "Параметры": per-row settings ----
inline constexpr Name kUnderlineHeading{"Label30"};    // "Толщина линии"
inline constexpr Name kUnderlineHeading2{"Label31"};   // "подчёркивания"
inline constexpr Name kTopIndentHeading{"Label32"};    // "Отступ сверху"
inline constexpr Name kBottomIndentHeading{"Label33"}; // "Отступ снизу"
inline constexpr Name kInverseHeading{"Label34"};      // "Инверсия"
inline constexpr Name kStarHeading{"Label35"};         // "Звезда"
inline constexpr Name kAngleHeading{"Label29"};        // "Угол поворота"
inline constexpr Name kParamsPageBack{"SpeedButton11"};
inline constexpr Name kParamsPageForward{"SpeedButton10"};

// A box of tenths (or whole numbers) and the stepper beside it.
struct NumberPairControls {
    Name box, stepper;
};

// One row slot of the settings table.
struct RowSettingsControls {
    Name number;
    NumberPairControls underline, topIndent, bottomIndent;
    Name inverse;
    NumberPairControls star; // the box shows the star; read-only
    NumberPairControls angle;
};
inline constexpr RowSettingsControls kRowSettings[3] = {
    {Name("Label25"),
     {Name("Edit13"), Name("UpDown5")},
     {Name("Edit16"), Name("UpDown8")},
     {Name("Edit19"), Name("UpDown11")},
     Name("CheckBox17"),
     {Name("Edit22"), Name("UpDown14")},
     {Name("Edit10"), Name("UpDown2")}},
    {Name("Label26"),
     {Name("Edit14"), Name("UpDown6")},
     {Name("Edit17"), Name("UpDown9")},
     {Name("Edit20"), Name("UpDown12")},
     Name("CheckBox18"),
     {Name("Edit23"), Name("UpDown15")},
     {Name("Edit11"), Name("UpDown3")}},
    {Name("Label27"),
     {Name("Edit15"), Name("UpDown7")},
     {Name("Edit18"), Name("UpDown10")},
     {Name("Edit21"), Name("UpDown13")},
     Name("CheckBox19"),
     {Name("Edit24"), Name("UpDown16")},
     {Name("Edit12"), Name("UpDown4")}},
};

// Settings for all rows.
inline constexpr Name kAutoSpreadBox{"CheckBox20"};    // "Автораспределение"
inline constexpr Name kMinimumIndentBox{"CheckBox21"}; // "Минимальный отступ"
inline constexpr Name kAngleQuotesBox{"CheckBox31"};   // "Угловые кавычки"
inline constexpr Name kLetterGapLabel{"Label38"};      // "Отступ в строке"
inline constexpr NumberPairControls kLetterGap{Name("Edit25"), Name("UpDown17")};
inline constexpr Name kSplitBySidesBox{"CheckBox1"}; // "Разбиение по сторонам"
inline constexpr Name kCornerStarsBox{"CheckBox30"}; // "Звёздочки" в углах

// ---- Page "Центр печти": centre lines and the centre picture ----
inline constexpr Name kCentreLinesGroup{"Label46"};    // "Строки:"
inline constexpr Name kCentreTextHeading{"Label41"};   // "Текст:"
inline constexpr Name kCentreFontHeading{"Label42"};   // "Шрифт:"
inline constexpr Name kCentreSizeHeading{"Label43"};   // "Размер:"
inline constexpr Name kCentreIndentHeading{"Label47"}; // "Отступ:"
inline constexpr Name kCentrePageBack{"SpeedButton13"};
inline constexpr Name kCentrePageForward{"SpeedButton12"};
inline constexpr Name kClearCentreTextsButton{"SpeedButton35"}; // "Очистка"

// One centre line as the page shows it.
struct CentreLineControls {
    Name number, text, font, size, bold, italic;
    NumberPairControls indent;
};
inline constexpr CentreLineControls kCentreLines[3] = {
    {Name("Label36"),
     Name("Edit26"),
     Name("ComboBox8"),
     Name("SpinEdit11"),
     Name("CheckBox22"),
     Name("CheckBox23"),
     {Name("Edit29"), Name("UpDown19")}},
    {Name("Label37"),
     Name("Edit27"),
     Name("ComboBox9"),
     Name("SpinEdit12"),
     Name("CheckBox24"),
     Name("CheckBox25"),
     {Name("Edit30"), Name("UpDown20")}},
    {Name("Label39"),
     Name("Edit28"),
     Name("ComboBox10"),
     Name("SpinEdit13"),
     Name("CheckBox26"),
     Name("CheckBox27"),
     {Name("Edit31"), Name("UpDown21")}},
};

inline constexpr Name kCentrePictureBox{"CheckBox28"}; // "Картинка в центре"
inline constexpr Name kCentrePicturePreview{"Image7"};
inline constexpr Name kCentrePictureFullSize{"Image8"}; // hidden: the picture as loaded
inline constexpr Name kLoadCentrePictureButton{"SpeedButton14"};
inline constexpr Name kPictureLibraryButton{"PictureLibraryButton"}; // "Из библиотеки...", beside them
inline constexpr Name kBrightnessLabel{"Label48"};                   // "Яркость:"
inline constexpr Name kBrightnessSlider{"TrackBar1"};
inline constexpr Name kPictureSizeLabel{"Label49"}; // "Размеры в %:"
inline constexpr Name kPictureWidthBox{"SpinEdit14"};
inline constexpr Name kPictureHeightBox{"SpinEdit15"};
inline constexpr Name kPictureAutoSizeBox{"CheckBox29"}; // "Авторазмер"
inline constexpr Name kPictureCentreLabel{"Label52"};    // "Центр:"
inline constexpr Name kPictureOffsetXLabel{"Label53"};   // "по X"
inline constexpr Name kPictureOffsetYLabel{"Label54"};   // "по Y"
inline constexpr NumberPairControls kPictureOffsetX{Name("Edit32"), Name("UpDown22")};
inline constexpr NumberPairControls kPictureOffsetY{Name("Edit33"), Name("UpDown23")};
inline constexpr Name kOutlineLabel{"Label55"}; // "Толщина обвода:"
inline constexpr NumberPairControls kOutline{Name("Edit34"), Name("UpDown24")};

// ---- Page "Форма печати": the contour and the frame ----
inline constexpr Name kModelLabel{"Label15"}; // "Макет формы:"
inline constexpr Name kModelView{"Image2"};
inline constexpr Name kShapeTools{"ShapeTools"}; // the group of the five tools
inline constexpr Name kBrokenLineTool{"SpeedButton3"};
inline constexpr Name kPolygonTool{"SpeedButton4"};
inline constexpr Name kEllipseTool{"SpeedButton5"};
inline constexpr Name kCircleTool{"SpeedButton6"};
inline constexpr Name kRectangleTool{"SpeedButton7"};
inline constexpr Name kSealSizeLabel{"Label16"}; // "Размер в мм:"
inline constexpr Name kSealSizeBox{"SpinEdit7"};
inline constexpr Name kImageSizeLabel{"Label17"}; // "Размер в пикс.:"
inline constexpr Name kImageSizeBox{"SpinEdit8"};
inline constexpr Name kPolygonSidesLabel{"Label18"}; // "Число сторон:"
inline constexpr Name kPolygonSidesBox{"SpinEdit9"};
inline constexpr Name kRadiusXLabel{"Label19"}; // "Радиус X:"
inline constexpr Name kRadiusXBox{"Edit7"};
inline constexpr Name kRadiusXStepper{"SpinButton1"};
inline constexpr Name kRadiusYLabel{"Label20"}; // "Радиус Y:"
inline constexpr Name kRadiusYBox{"Edit8"};
inline constexpr Name kRadiusYStepper{"SpinButton2"};

inline constexpr Name kFrameGroup{"Label22"}; // "Рамка:"
inline constexpr Name kFrameThumbnail{"Image3"};
inline constexpr Name kFramePictureFullSize{"Image4"}; // hidden: the picture as loaded
inline constexpr Name kLoadFramePictureButton{"SpeedButton1"};
inline constexpr Name kFramePictureChooser{"UpDown18"};   // steps through the supplied pictures
inline constexpr Name kFramePictureCountLabel{"Label23"}; // "Кол-во картинок:"
inline constexpr Name kFramePictureCountBox{"SpinEdit10"};
inline constexpr Name kFrameThicknessLabel{"Label24"}; // "Толщина рамки в мм:"
inline constexpr NumberPairControls kFrameThickness{Name("Edit9"), Name("UpDown1")};
inline constexpr Name kFrameOutsideBox{"CheckBox14"}; // "Выпуклость"
inline constexpr Name kFrameEvenBox{"CheckBox15"};    // "Равномерность"
inline constexpr Name kFrameBySideBox{"CheckBox16"};  // "Распр-ние по стороне"

// ---- Page "Создание": colour, rotation, print, ageing ----
inline constexpr Name kColourButton{"SpeedButton16"}; // "Цвет"
inline constexpr Name kInkSwatch{"Shape1"};
inline constexpr Name kRedSlider{"TrackBar2"};
inline constexpr Name kGreenSlider{"TrackBar3"};
inline constexpr Name kBlueSlider{"TrackBar4"};
inline constexpr Name kNegativeButton{"Button1"}; // "Негатив"
inline constexpr Name kRotationGroup{"Label60"};  // "Угол поворота"
inline constexpr Name kRotationAngleBox{"SpinEdit16"};
inline constexpr Name kPrintSheet{"Panel1"}; // "Лист A4"
inline constexpr Name kPrintMarkerVertical{"Shape6"};
inline constexpr Name kPrintMarkerHorizontal{"Shape7"};
inline constexpr Name kPrintPlaceLabel{"Label64"};   // "Расположение:"
inline constexpr Name kPrintButton{"SpeedButton32"}; // "Распечатать"
inline constexpr Name kEditingGroup{"Label61"};      // "Редактирование:"
inline constexpr Name kAgeingLinesLabel{"Label62"};  // "Кол-во линий:"
inline constexpr Name kAgeingLinesBox{"SpinEdit18"};
inline constexpr Name kAgeingToleranceLabel{"Label63"}; // "Допуск:"
inline constexpr Name kAgeingToleranceBox{"SpinEdit19"};
inline constexpr Name kSmudgeButton{"SpeedButton27"};        // "Размазать"
inline constexpr Name kInexactButton{"SpeedButton28"};       // "Неточность"
inline constexpr Name kAutoAgeingButton{"SpeedButton29"};    // "Авто"
inline constexpr Name kSpoilButton{"SpeedButton30"};         // "Испортить"
inline constexpr Name kSmudgeDirections{"AgeingDirections"}; // the 3 x 3 grid of direction buttons
// A smudge direction button by the number the ageing code knows it by (18..26,
// directionOfButton of core/editor/AgeingDirectionButtons.h; 22 is the middle).
inline QString smudgeDirectionButton(int number)
{
    return QStringLiteral("SpeedButton%1").arg(number);
}
// Hidden work surfaces of the drawing and raster routines.
inline constexpr Name kWorkSurfaces[4] = {Name("Image9"), Name("Image10"), Name("Image11"), Name("PaintBox2")};

// ---- Groups used in more than one place ----

// Shown once a seal is built or opened.
inline constexpr Name kSealButtons[3] = {kZoomButton, kFullScreenButton, kSaveButton};
inline constexpr Name kSealMenuItems[7] = {kSaveSealItem, kOutputSeparator,     kExportItem,    kCopyItem,
                                           kStampPdfItem, kProductionSeparator, kProductionItem};

// Every font list: the ring lines' (upper, then lower) and the centre lines'.
inline QStringList fontLists()
{
    QStringList names;
    for (const auto &line : kRingLines)
        for (const RingLineControls &slot : line)
            names << slot.font;
    for (const CentreLineControls &line : kCentreLines)
        names << line.font;
    return names;
}

} // namespace tamblor::control
