#pragma once
// "Распечатать": the platform's print dialog, then one page with the working image
// at its true size at the chosen place.

class QWidget;

namespace tamblor {

struct SealDocument;

// Shows the print dialog; when the user confirms, prints one page on the chosen
// printer through drawSealPage. Returns false when the dialog was cancelled.
bool printSealWithDialog(const SealDocument &doc, QWidget *parent);

} // namespace tamblor
