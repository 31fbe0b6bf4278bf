#pragma once
// The files one run of tamblor-render writes, all or nothing. Each output is
// written to a temporary file beside its target; only when every one of them
// has been written are they renamed into place. A failure leaves no output
// behind and no existing file changed.

#include <QString>
#include <functional>
#include <vector>

namespace tamblor {

class OutputSet {
public:
    // Writes the output to path (a temporary file's name); throws TamblorError on failure.
    using Writer = std::function<void(const QString &path)>;

    // Adds an output. Throws TamblorError when target is already an output of
    // this run, or is a folder.
    void add(const QString &target, Writer writer);
    bool isEmpty() const { return outputs_.empty(); }

    // Writes every output to its temporary file, then renames them all into
    // place. On any failure every temporary file is removed and the error is
    // thrown ("Cannot create file %s" naming the target).
    void writeAll() const;

private:
    struct Output {
        QString target;
        Writer writer;
    };
    std::vector<Output> outputs_;
};

} // namespace tamblor
