/*
 * Paints the program's icon once, at construction, on a 32-pixel pixmap and installs it as the
 * application-wide window icon. The program's file name is taken from the running executable's
 * path and passed through ToGbk.
 */
#include "platform/qt/QtApplication.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

#include "platform/qt/TextConversion.h"

namespace platform::qt {
namespace {

// A shop-window pane with a star: the showcase slot the program keeps filled.
QIcon DrawIcon() {
  QPixmap pixmap(32, 32);
  // The fill is needed because a new pixmap's content is uninitialized; with it, only the painted
  // shapes show.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x8a, 0x3b, 0x00), 2));
  painter.setBrush(QColor(0xff, 0x6a, 0x00));
  painter.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
  // The star is a ten-vertex polygon drawn in white with no outline over the rounded square.
  const QPolygonF star(QVector<QPointF>{{16, 6},
                                        {18.9, 12.6},
                                        {26, 13.2},
                                        {20.6, 17.9},
                                        {22.2, 25},
                                        {16, 21.3},
                                        {9.8, 25},
                                        {11.4, 17.9},
                                        {6, 13.2},
                                        {13.1, 12.6}});
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPolygon(star);
  // Painting ends before the pixmap is handed to QIcon, so the icon copies a finished image.
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

QtApplication::QtApplication() : icon_(DrawIcon()) {
  QApplication::setWindowIcon(icon_);
}

std::string QtApplication::ProgramFileName() const {
  return ToGbk(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

}  // namespace platform::qt
