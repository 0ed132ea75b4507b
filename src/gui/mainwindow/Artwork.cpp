// Pictures drawn with QPainter, at the screens' pixel ratio so they stay sharp at 150 % and
// 200 %.
#include "mainwindow/Artwork.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

namespace mq::artwork {

namespace {
// A picture of width × height logical pixels, with as many device pixels as the screens show.
QPixmap canvas(int width, int height) {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const qreal ratio = app != nullptr ? std::max<qreal>(1.0, app->devicePixelRatio()) : 1.0;
    QPixmap pixmap(QSize(width, height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
}  // namespace

QPixmap usbSymbol(bool connected) {
    QPixmap pixmap = canvas(60, 38);
    pixmap.fill(connected ? QColor(0, 255, 255) : QColor(255, 0, 0));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 2.5);
    p.setPen(pen);
    p.setBrush(Qt::black);
    // Trunk with the round base on the left and the arrow head on the right.
    p.drawEllipse(QPointF(9, 19), 4.5, 4.5);
    p.drawLine(QPointF(12, 19), QPointF(46, 19));
    QPolygonF arrow;
    arrow << QPointF(54, 19) << QPointF(45, 14) << QPointF(45, 24);
    p.drawPolygon(arrow);
    // Upper branch ending in a circle, lower branch ending in a square.
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(20, 19) << QPointF(27, 9) << QPointF(35, 9));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(38, 9), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(26, 19) << QPointF(32, 29) << QPointF(38, 29));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(38, 26.5, 5, 5));
    return pixmap;
}

QPixmap Logo(int width, int height, const QColor& text) {
    QPixmap pixmap = canvas(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 204, 0));
    p.setPen(Qt::NoPen);
    const int h = height;
    p.drawEllipse(QRectF(1, 1, h - 2, h - 2));
    p.setPen(QPen(QColor(0, 0, 128), h / 10.0 + 1));
    p.drawArc(QRectF(h * 0.25, h * 0.25, h * 0.5, h * 0.5), 30 * 16, 120 * 16);
    QFont font("Sans Serif");
    font.setBold(true);
    font.setPixelSize(std::max(8, h * 11 / 16));
    // Shrink the name until it fits beside the emblem at any logo size.
    const QString name = "MQ INSTRUMENTS";
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(name) > width - h - 6) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    p.setFont(font);
    p.setPen(text);
    p.drawText(QRect(h + 4, 0, width - h - 4, h), Qt::AlignVCenter | Qt::AlignLeft, name);
    return pixmap;
}

namespace {
QPixmap stripes(const std::vector<QColor>& colours, bool vertical) {
    QPixmap pixmap = canvas(32, 20);
    QPainter p(&pixmap);
    const int count = static_cast<int>(colours.size());
    for (int i = 0; i < count; ++i) {
        if (vertical) {
            p.fillRect(QRect(32 * i / count, 0, 32 * (i + 1) / count - 32 * i / count, 20),
                       colours[static_cast<size_t>(i)]);
        } else {
            p.fillRect(QRect(0, 20 * i / count, 32, 20 * (i + 1) / count - 20 * i / count),
                       colours[static_cast<size_t>(i)]);
        }
    }
    return pixmap;
}
}  // namespace

QPixmap flag(const std::string& code) {
    const QColor red(198, 11, 30);
    const QColor yellow(252, 221, 9);
    if (code == "ca") {
        // Four red stripes on gold: nine stripes of equal height.
        return stripes({yellow, red, yellow, red, yellow, red, yellow, red, yellow}, false);
    }
    if (code == "es") {
        // Red, gold twice as high, red.
        return stripes({red, yellow, yellow, red}, false);
    }
    if (code == "de") {
        return stripes({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
    }
    if (code == "fr") {
        return stripes({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true);
    }
    if (code != "gb") {
        return QPixmap();
    }
    QPixmap pixmap = canvas(32, 20);
    pixmap.fill(QColor(0, 36, 125));
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(0, 0, 32, 20);
    p.drawLine(0, 20, 32, 0);
    p.setPen(QPen(QColor(207, 20, 43), 1.5));
    p.drawLine(0, 0, 32, 20);
    p.drawLine(0, 20, 32, 0);
    p.fillRect(13, 0, 6, 20, Qt::white);
    p.fillRect(0, 7, 32, 6, Qt::white);
    p.fillRect(14, 0, 4, 20, QColor(207, 20, 43));
    p.fillRect(0, 8, 32, 4, QColor(207, 20, 43));
    return pixmap;
}

QPixmap programIcon() {
    QPixmap pixmap = canvas(32, 32);
    pixmap.fill(QColor(0, 0, 128));
    QPainter p(&pixmap);
    p.drawPixmap(QRect(1, 7, 30, 19), usbSymbol(true));
    return pixmap;
}

}  // namespace mq::artwork
