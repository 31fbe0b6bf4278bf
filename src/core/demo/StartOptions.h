#pragma once
// What the command line asks of the start: playback, recording, a language.

#include <QStringList>
#include <optional>

namespace tamblor {

struct StartOptions {
    bool play = false;           // first argument exactly "demo"
    bool record = false;         // first argument "record", or "--record"
    std::optional<bool> english; // "--lang en" / "--lang ru" (or "--lang=en");
                                 // false with "demo", whatever --lang says
    QString file;                // a document (.t73, .json) or seal (.bmp) to open:
                                 // the first argument that is not an option

    // The language chooser is offered only when nothing above decided the start:
    // a recording runs in Russian unless a language is given. A file to open does
    // not say which language its user reads, so it leaves the chooser on.
    bool offerLanguageChooser() const { return !play && !record && !english; }
};

// arguments without the program name. Throws TamblorError for a language other
// than "en" or "ru". Other options are left to the caller.
StartOptions parseStartOptions(const QStringList &arguments);

} // namespace tamblor
