// TaxHandleForm: the question what happens to a tax posting that no longer
// fits its changed base posting. Modal over the posting window; closing it
// without a button keeps the tax posting as written.
#pragma once

#include <QDialog>

#include "posting/BuchenModell.h"

namespace kalvio {

class TaxHandleForm : public QDialog {
  Q_OBJECT

 public:
  explicit TaxHandleForm(const Texte& texte, QWidget* eltern = nullptr);

  SteuerbuchungWahl Wahl() const { return wahl_; }

 private:
  SteuerbuchungWahl wahl_ = SteuerbuchungWahl::Schliessen;
};

// Asks and returns the answer.
SteuerbuchungWahl TaxHandleFormFragen(const Texte& texte, QWidget* eltern);

}  // namespace kalvio
