/*
 * Installs Qt's own translation catalogue for one display language into the application. At most
 * one QTranslator is installed at a time, and it is removed before the next one is loaded or when
 * the object is destroyed.
 */
#include "frame/ui/QtUebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "texts/Texttabelle.h"

namespace kalvio {

QtUebersetzung::QtUebersetzung() = default;

QtUebersetzung::~QtUebersetzung() {
  if (uebersetzer_) QCoreApplication::removeTranslator(uebersetzer_.get());
}

QString QtUebersetzung::Verzeichnis() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool QtUebersetzung::Laden(int sprachNr) {
  if (uebersetzer_) QCoreApplication::removeTranslator(uebersetzer_.get());
  uebersetzer_.reset();
  // An out-of-range number or a catalogue that fails to load leaves no translator installed, so Qt
  // shows its untranslated texts.
  if (sprachNr < 0 || sprachNr >= AnzahlSprachen) return false;
  const std::string_view kuerzel = SprachKuerzel[sprachNr];
  auto neu = std::make_unique<QTranslator>();
  if (!neu->load(QStringLiteral("qtbase_") + QString::fromLatin1(kuerzel.data(), qsizetype(kuerzel.size())),
                 Verzeichnis()))
    return false;
  // The translator is installed only after a successful load, and it is then held in uebersetzer_
  // so that the next call or the destructor can remove it.
  QCoreApplication::installTranslator(neu.get());
  uebersetzer_ = std::move(neu);
  return true;
}

}  // namespace kalvio
