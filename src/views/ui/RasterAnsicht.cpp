#include "views/ui/RasterAnsicht.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "frame/ui/FensterGroesse.h"
#include "frame/ui/Twips.h"
#include "frame/ui/ZeilenModell.h"

namespace kalvio {

RasterAnsicht::RasterAnsicht(QWidget* eltern) : QTableView(eltern) {
  // The core counts the header as row 0; the view's first row is the core's row 1.
  // A column the grid no longer has (before the next Anwenden) reads as none.
  const auto spalte = [this](int s) -> const RasterSpalte* {
    return raster_ && s < raster_->Spaltenzahl() ? &raster_->Spalten()[static_cast<std::size_t>(s)] : nullptr;
  };
  const auto ausgerichtet = [spalte](int s) -> std::optional<Qt::Alignment> {
    const RasterSpalte* sp = spalte(s);
    if (!sp) return std::nullopt;
    return (sp->ausrichtung == Ausrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  };
  modell_ = new ZeilenModell(
      {.zeilen = [this] { return raster_ ? std::max(0, raster_->Zeilen() - 1 - fest_) : 0; },
       .spalten = [this] { return raster_ ? raster_->Spaltenzahl() : 0; },
       .zelle = [this](int zeile, int s) { return raster_ ? ZelleText(zeile + 1 + fest_, s) : std::string(); },
       .kopf =
           [this, spalte](int s) {
             std::string titel = spalte(s) ? spalte(s)->titel : std::string();
             for (int z = 1; raster_ && z <= fest_; ++z) titel += "\n" + raster_->Zelle(z, s);
             return titel;
           },
       .ausrichtung = ausgerichtet,
       .kopfAusrichtung = ausgerichtet},
      this);
  setModel(modell_);
  setObjectName("Grid1");
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  // The column widths of the printed views are the least a column gets; a
  // small font keeps the grid close to them. A cell cut short (the user
  // narrowed its column) ends with dots.
  QFont schrift = font();
  schrift.setPointSizeF(std::min(schrift.pointSizeF(), 8.0));
  setFont(schrift);
  horizontalHeader()->setFont(schrift);
  setTextElideMode(Qt::ElideRight);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int spalte, int, int breite) {
    if (breitenSetzen_ || spalte < 0) return;
    if (benutzer_.size() <= static_cast<std::size_t>(spalte)) benutzer_.resize(static_cast<std::size_t>(spalte) + 1);
    benutzer_[static_cast<std::size_t>(spalte)] = breite;
    if (merkName_.isEmpty()) return;
    QVariantList breiten;
    for (const int b : benutzer_) breiten.push_back(b);
    QSettings().setValue(Schluessel(), breiten);
  });
  verticalHeader()->hide();
  // One fixed row height: the view then never measures the rows, which
  // keeps tens of thousands of them fast.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setHighlightSections(false);
  connect(this, &QTableView::clicked, this,
          [this](const QModelIndex& i) { emit geklickt(i.row() + 1 + fest_, i.column()); });
  connect(this, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { emit doppelklick(i.row() + 1 + fest_, i.column()); });
}

void RasterAnsicht::ModellNeu() {
  // The header lays its sections out anew: no width of the user's.
  breitenSetzen_ = true;
  modell_->Neu();
  breitenSetzen_ = false;
}

void RasterAnsicht::Binden(const Raster* raster) {
  raster_ = raster;
  ModellNeu();
  stand_ = raster ? raster->Stand() : 0;
  Anwenden();
}

void RasterAnsicht::FesteZeilen(int zeilen) {
  fest_ = std::max(0, zeilen);
  ModellNeu();
  Anwenden();
}

void RasterAnsicht::Anwenden() {
  if (!raster_) return;
  if (raster_->Stand() != stand_ || zellenBreiten_.size() != static_cast<std::size_t>(raster_->Spaltenzahl())) {
    if (raster_->Stand() != stand_) ModellNeu();
    stand_ = raster_->Stand();
    ZellenMessen();
  }
  BreitenAnwenden();
  // The selection is the core's: the current row's selected columns.
  QItemSelectionModel* auswahl = selectionModel();
  auswahl->clearSelection();
  const int zeile = raster_->AktuelleZeile() - 1 - fest_;
  if (zeile >= 0 && zeile < modell_->rowCount()) {
    const int von = std::max(0, raster_->AuswahlVon());
    const int bis = std::min(raster_->AuswahlBis(), raster_->Spaltenzahl() - 1);
    if (von <= bis)
      auswahl->select(QItemSelection(modell_->index(zeile, von), modell_->index(zeile, bis)),
                      QItemSelectionModel::Select);
    auswahl->setCurrentIndex(modell_->index(zeile, std::max(0, raster_->AktuelleSpalte())),
                             QItemSelectionModel::NoUpdate);
  }
  const int oben = raster_->ObersteZeile() - 1 - fest_;
  if (oben >= 0 && oben < modell_->rowCount()) verticalScrollBar()->setValue(oben);
}

int RasterAnsicht::SpaltenBreite() const {
  int breite = 0;
  for (int s = 0; raster_ && s < raster_->Spaltenzahl(); ++s) breite += columnWidth(s);
  return breite;
}

QString RasterAnsicht::Schluessel() const {
  return QStringLiteral("Fenster/%1/Spalten%2").arg(merkName_).arg(raster_ ? raster_->Spaltenzahl() : 0);
}

void RasterAnsicht::SpaltenMerken(const QString& name) {
  merkName_ = name;
  benutzerSpalten_ = -1;
  Anwenden();
}

namespace {

bool Regel(const RasterZeile& zeile) { return zeile.art == ZeilenArt::Trenner || zeile.art == ZeilenArt::Doppelt; }

}  // namespace

std::string RasterAnsicht::ZelleText(int zeile, int spalte) const {
  std::string text = raster_->Zelle(zeile, spalte);
  if (text.empty() || zeile < 1 || zeile >= raster_->Zeilen() || !Regel(raster_->Zeile(zeile))) return text;
  // A rule is drawn with its character across the whole cell: never cut,
  // whatever the column's width.
  const char strich = text.front();
  if (text.find_first_not_of(strich) != std::string::npos) return text;
  const int rand = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  const int zeichen = std::max(1, fontMetrics().horizontalAdvance(QChar(strich)));
  return std::string(static_cast<std::size_t>(std::max(1, (columnWidth(spalte) - rand) / zeichen)), strich);
}

void RasterAnsicht::ZellenMessen() {
  const QFontMetrics masse(font());
  const auto spalten = static_cast<std::size_t>(raster_->Spaltenzahl());
  zellenBreiten_.assign(spalten, 0);
  // Only a text about as long as the longest measured can be wider: a
  // journal of tens of thousands of rows opens without measuring each.
  std::vector<std::size_t> laenge(spalten, 0);
  for (int z = 1; z < raster_->Zeilen(); ++z) {
    if (Regel(raster_->Zeile(z))) continue;  // a rule takes the width its column has
    const std::vector<std::string>& zellen = raster_->Zeile(z).zellen;
    for (std::size_t s = 0; s < std::min(spalten, zellen.size()); ++s) {
      const std::string& text = zellen[s];
      if (text.empty() || text.size() * 2 < laenge[s]) continue;
      laenge[s] = std::max(laenge[s], text.size());
      zellenBreiten_[s] = std::max(zellenBreiten_[s], masse.horizontalAdvance(QString::fromStdString(text)));
    }
  }
}

void RasterAnsicht::BreitenAnwenden() {
  const int spalten = raster_->Spaltenzahl();
  if (benutzerSpalten_ != spalten) {
    benutzerSpalten_ = spalten;
    benutzer_.clear();
    if (!merkName_.isEmpty())
      for (const QVariant& b : QSettings().value(Schluessel()).toList()) benutzer_.push_back(b.toInt());
  }
  // The margins the item delegate and the header draw beside a text.
  const int rand = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  const QFontMetrics kopfMasse(horizontalHeader()->font());
  const int kopfRand = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
  breitenSetzen_ = true;
  for (int s = 0; s < spalten; ++s) {
    const auto i = static_cast<std::size_t>(s);
    int breite = std::max(PixelBreite(this, raster_->Spalten()[i].breite), zellenBreiten_[i] + rand);
    const QString titel = modell_->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
    if (!titel.isEmpty()) breite = std::max(breite, kopfMasse.size(0, titel).width() + kopfRand);
    if (i < benutzer_.size() && benutzer_[i] > 0) breite = benutzer_[i];
    if (columnWidth(s) != breite) setColumnWidth(s, breite);
  }
  breitenSetzen_ = false;
  // Columns that grew with their cells widen the window as far as the
  // screen allows, so the rows show without scrolling sideways.
  const int gesamt = SpaltenBreite();
  if (gesamt > gesamtBreite_ && gesamtBreite_ > 0 && isVisible() && gesamt > viewport()->width()) {
    QWidget* fenster = window();
    if (!fenster->isMaximized()) {
      fenster->resize(fenster->width() + gesamt - viewport()->width(), fenster->height());
      FensterEinpassen(fenster);
    }
  }
  gesamtBreite_ = gesamt;
}

bool RasterAnsicht::viewportEvent(QEvent* ereignis) {
  if (ereignis->type() != QEvent::ToolTip) return QTableView::viewportEvent(ereignis);
  const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
  const QModelIndex index = indexAt(hilfe->pos());
  const QString text = index.data().toString();
  const QRect zelle = visualRect(index);
  const int rand = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  if (index.isValid() && fontMetrics().horizontalAdvance(text) + rand > zelle.width())
    QToolTip::showText(hilfe->globalPos(), text, viewport(), zelle);
  else
    QToolTip::hideText();
  return true;
}

void RasterAnsicht::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Space && currentIndex().isValid()) {
    emit geklickt(currentIndex().row() + 1 + fest_, currentIndex().column());
    return;
  }
  // Enter and Escape belong to the window (its default and cancel buttons).
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter || ereignis->key() == Qt::Key_Escape) {
    ereignis->ignore();
    return;
  }
  QTableView::keyPressEvent(ereignis);
}

int RasterAnsicht::SichtbareObersteZeile() const {
  const int zeile = rowAt(0);
  return (zeile < 0 ? 0 : zeile) + 1 + fest_;
}

void RasterFensterPlatzieren(QWidget* fenster, const RasterAnsicht* grid, int breite) {
  const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
  const QRect flaeche = schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
  const QMargins rand = fenster->layout() ? fenster->layout()->contentsMargins() : QMargins();
  const int spalten = grid->SpaltenBreite() + PixelBreite(fenster, 450) + rand.left() + rand.right();
  const int gewuenscht =
      breite > 0 ? std::max({PixelBreite(fenster, breite), spalten, fenster->sizeHint().width()}) : flaeche.width();
  fenster->resize(std::min(gewuenscht, flaeche.width()),
                  std::max(PixelHoehe(fenster, 3000), flaeche.height() - PixelHoehe(fenster, 850)));
  fenster->move(flaeche.center() - fenster->rect().center());
}

}  // namespace kalvio
