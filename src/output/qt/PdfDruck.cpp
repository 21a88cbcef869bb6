/*
 * Sets up PDF printing for a program without windows. It first makes sure a Qt application exists,
 * since QPrinter needs one, and falls back to the offscreen platform when no display is
 * configured. It then opens an A4 PDF printer wrapped as a Drucker.
 */
#include "output/qt/PdfDruck.h"

#include <QGuiApplication>
#include <QPrinter>
#include <cstdlib>

#include "output/qt/QtDrucker.h"

namespace kalvio {

std::shared_ptr<void> DruckAnwendungStarten() {
  // An existing application is left alone; the empty pointer then owns nothing.
  if (QCoreApplication::instance()) return {};
  // An explicit QT_QPA_PLATFORM is never overridden.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static, because QGuiApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "kalvio-cli";
  static char* argv[] = {name, nullptr};
  return std::make_shared<QGuiApplication>(argc, argv);
}

std::unique_ptr<Drucker> PdfDruckerOeffnen(const std::filesystem::path& datei, const std::filesystem::path& name) {
  auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
  drucker->setOutputFormat(QPrinter::PdfFormat);
  drucker->setOutputFileName(QString::fromStdString(datei.string()));
  drucker->setPageSize(QPageSize(QPageSize::A4));
  // The printable area of a usual office printer.
  drucker->setPageMargins(QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter);
  drucker->setDocName(QString::fromStdString(name.filename().string()));
  // The QtDrucker takes ownership of the QPrinter.
  return std::make_unique<QtDrucker>(std::move(drucker));
}

}  // namespace kalvio
