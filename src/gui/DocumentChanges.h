#pragma once
// The one way the window's parts hear that the document changed. Every change
// of the document goes through announce() with the aspects it touched; the
// pages, the preview beside them, the preview window and the live preview
// subscribe to the aspects they show, and react to nothing else.

#include <QFlags>
#include <QObject>
#include <QString>
#include <functional>

namespace tamblor {

// What of the document a change touched.
enum class Aspect : unsigned {
    Contour = 1u << 0,      // the contour, the seal's size and the model view ("Форма печати")
    Rows = 1u << 1,         // rows of ring text and their settings ("Строки", "Параметры строк")
    CentreLines = 1u << 2,  // the centre lines ("Центр печти")
    Ink = 1u << 3,          // the ink colour
    Pictures = 1u << 4,     // the centre picture, the frame and their settings
    Editing = 1u << 5,      // the settings of the editing commands: rotation angle, ageing, print place
    WorkingImage = 1u << 6, // the working image (a build, an effect, Undo, a seal opened, the preview's scroll)
    SealCommands = 1u << 7, // which commands need a seal and whether Undo is offered
    Language = 1u << 8,     // the interface's language
    Protection = 1u << 9,   // the protective elements ("Защита")
};
Q_DECLARE_FLAGS(Aspects, Aspect)
Q_DECLARE_OPERATORS_FOR_FLAGS(Aspects)

// Every aspect of the design a build reads.
inline constexpr Aspects kDesignAspects{Aspect::Contour, Aspect::Rows,     Aspect::CentreLines,
                                        Aspect::Ink,     Aspect::Pictures, Aspect::Protection};
// Every aspect: a document opened or replaced as a whole.
inline constexpr Aspects kAllAspects =
    kDesignAspects | Aspect::Editing | Aspect::WorkingImage | Aspect::SealCommands | Aspect::Language;

// The aspects a change of the numbered control touches (ControlNames.h): the
// rows for the pages "Строки" and "Параметры строк", the centre lines, the
// contour or the editing settings by the control's page, and the pictures and
// the ink for their own controls. Nothing for a name no page holds.
Aspects aspectsOfControl(const QString &name);

class DocumentChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The document changed in these aspects: each subscriber of at least one of
    // them reacts once, in the order they subscribed. No aspect: nothing happens.
    void announce(Aspects aspects);

    // reaction runs (on receiver's thread, while receiver lives) whenever an
    // announced change touches one of aspects; it gets the aspects announced.
    QMetaObject::Connection subscribe(Aspects aspects, QObject *receiver, std::function<void(Aspects)> reaction);
    QMetaObject::Connection subscribe(Aspects aspects, QObject *receiver, std::function<void()> reaction);

signals:
    void changed(tamblor::Aspects aspects);
};

} // namespace tamblor
