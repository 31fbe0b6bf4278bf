#pragma once
// The files one run of tamblor-render writes, all or nothing. Each output is
// written to a file without a name in its target's folder (cli/PendingFile.h);
// only when every one of them has been written are they given their names. A
// failure, or an interrupted run, leaves no output behind and no existing file
// changed.

#include <QString>
#include <functional>
#include <vector>

class QIODevice;

namespace tamblor {

class OutputSet {
public:
    // Writes the output into out; throws TamblorError on failure.
    using Writer = std::function<void(QIODevice &out)>;

    // Adds an output. Throws TamblorError when target is already an output of
    // this run (by any name of it), or is a folder.
    void add(const QString &target, Writer writer);
    bool isEmpty() const { return outputs_.empty(); }

    // Throws TamblorError("The output would replace the input: TARGET") when an
    // output is the file input (by any name of it).
    void checkNotInput(const QString &input) const;

    // Writes every output, then gives them all their names. On any failure nothing
    // is named and the error is thrown ("Cannot create file %s" naming the target,
    // with the system's reason when a write failed).
    void writeAll() const;

private:
    struct Output {
        QString target;
        Writer writer;
    };
    std::vector<Output> outputs_;
};

} // namespace tamblor
