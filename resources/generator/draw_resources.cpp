// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// Draws the program's pictures — the application icon and the four button
// glyphs at every size the program embeds, and the problem statement as a
// baseline JFIF JPEG encoded with libjpeg — into the folder given:
//   draw_resources <resources folder>
// The pictures are committed; run this (the remake_resources target) after
// changing a drawing.
#include "forms/about_box.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace {

// Every drawing works in the design grid (18 units for a glyph, 32 for the
// icon) and is scaled, so that each size is drawn, not resampled.
using Drawing = std::function<void(QPainter &)>;

QImage render(int designSize, int pixelSize, const Drawing &draw)
{
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(pixelSize) / designSize, qreal(pixelSize) / designSize);
    draw(painter);
    return image;
}

QPen outlinePen(QColor color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Exit: an open door, its leaf swung towards the viewer, and a green exit
// light above the frame.
void drawExit(QPainter &p)
{
    const QColor frame(0x5a, 0x3a, 0x1a), leaf(0xb0, 0x6a, 0x2c), dark(0x20, 0x20, 0x20);
    p.setPen(outlinePen(frame, 1));
    p.setBrush(dark);
    p.drawRect(QRectF(5.5, 4.5, 7, 12.5));
    QPolygonF door { { 12.5, 4.5 }, { 16.5, 3 }, { 16.5, 17.5 }, { 12.5, 17 } };
    p.setBrush(leaf);
    p.drawPolygon(door);
    p.setBrush(QColor(0xff, 0xd8, 0x40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(15.2, 10.8), 0.7, 0.8);
    // the light
    p.setPen(outlinePen(QColor(0x00, 0x50, 0x00), 0.8));
    p.setBrush(QColor(0x20, 0xc0, 0x30));
    p.drawRoundedRect(QRectF(1, 0.8, 7, 2.6), 0.6, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xff, 0xc8));
    p.drawRect(QRectF(2.4, 1.7, 4.2, 0.8));
}

// Compute: a green check mark.
void drawCheck(QPainter &p)
{
    QPainterPath mark;
    mark.moveTo(2.5, 9.5);
    mark.lineTo(7, 14);
    mark.lineTo(15.5, 3.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(0x00, 0x50, 0x00), 4.2));
    p.drawPath(mark);
    p.setPen(outlinePen(QColor(0x10, 0xb0, 0x10), 2.4));
    p.drawPath(mark);
}

// Statement: a blue-green question mark.
void drawQuestion(QPainter &p)
{
    QPainterPath hook;
    hook.moveTo(5.2, 6.2);
    hook.cubicTo(5.2, 2.2, 12.8, 2.2, 12.8, 6.2);
    hook.cubicTo(12.8, 9.0, 9.0, 9.0, 9.0, 12.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(0x00, 0x40, 0x48), 4.4));
    p.drawPath(hook);
    p.setPen(outlinePen(QColor(0x00, 0xa0, 0xa8), 2.6));
    p.drawPath(hook);
    p.setPen(outlinePen(QColor(0x00, 0x40, 0x48), 0.9));
    p.setBrush(QColor(0x00, 0xa0, 0xa8));
    p.drawEllipse(QPointF(9.0, 15.6), 1.7, 1.7);
}

// Clear: two green arrows chasing each other round a circle.
void drawRetry(QPainter &p)
{
    const QColor light(0x10, 0xb0, 0x10), dark(0x00, 0x50, 0x00);
    const QPointF centre(9, 9);
    const qreal radius = 5.6;
    for (int half = 0; half < 2; ++half) {
        const qreal start = half * 180 + 20; // degrees, counter-clockwise
        const qreal span = 135;
        QPainterPath arc;
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, span);
        p.setBrush(Qt::NoBrush);
        p.setPen(outlinePen(dark, 3.6));
        p.drawPath(arc);
        p.setPen(outlinePen(light, 2.0));
        p.drawPath(arc);
        // the head at the arc's end, pointing along the turn
        const qreal end = (start + span) * M_PI / 180;
        const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
        const QPointF along(-std::sin(end), -std::cos(end)); // direction of travel
        const QPointF across(std::cos(end), -std::sin(end));
        QPolygonF head { tip + along * 3.2, tip + across * 2.8, tip - across * 2.8 };
        p.setPen(outlinePen(dark, 0.9));
        p.setBrush(light);
        p.drawPolygon(head);
    }
}

// The icon: a thick white letter x with a small yellow superscript 2 to its
// upper right, on a transparent background. A black outline keeps it visible
// on light panels.
void drawIcon(QPainter &p)
{
    QPainterPath x;
    x.moveTo(4, 11);
    x.lineTo(19, 29);
    x.moveTo(19, 11);
    x.lineTo(4, 29);
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(Qt::black, 7.5));
    p.drawPath(x);
    p.setPen(outlinePen(Qt::white, 4.5));
    p.drawPath(x);

    QPainterPath two;
    two.moveTo(21.5, 5.5);
    two.cubicTo(21.5, 1.8, 29.5, 1.8, 29.5, 5.5);
    two.cubicTo(29.5, 8.0, 23.5, 10.5, 21.5, 14.5);
    two.lineTo(30, 14.5);
    p.setPen(outlinePen(Qt::black, 4.6));
    p.drawPath(two);
    p.setPen(outlinePen(QColor(0xff, 0xff, 0x00), 2.2));
    p.drawPath(two);
}

// The classic 16-colour palette, and a transparent entry for the mask.
QList<QRgb> sixteenColours()
{
    return { qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
             qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
             qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
             qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
             qRgba(0, 0, 0, 0) };
}

// A 16-colour picture with a one-bit mask, as icons of that kind are.
QImage toSixteenColours(const QImage &source)
{
    const QList<QRgb> palette = sixteenColours();
    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    const QImage straight = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb pixel = straight.pixel(x, y);
            int best = 16;
            if (qAlpha(pixel) >= 128) {
                int bestDistance = INT32_MAX;
                for (int i = 0; i < 16; ++i) {
                    const int dr = qRed(pixel) - qRed(palette[i]);
                    const int dg = qGreen(pixel) - qGreen(palette[i]);
                    const int db = qBlue(pixel) - qBlue(palette[i]);
                    const int distance = dr * dr + dg * dg + db * db;
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = i;
                    }
                }
            }
            result.setPixel(x, y, uint(best));
        }
    }
    return result;
}

bool save(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// One run of text on a line of the statement: upright, italic like a
// variable in a formula, or a superscript.
struct Run
{
    QString text;
    enum Style { Upright, Italic, Superscript } style = Upright;
};

void drawLine(QPainter &p, qreal x, qreal baseline, const QList<Run> &runs)
{
    const int size = 21;
    for (const Run &run : runs) {
        QFont font("Liberation Serif");
        font.setPixelSize(run.style == Run::Superscript ? 14 : size);
        font.setItalic(run.style == Run::Italic);
        font.setHintingPreference(QFont::PreferFullHinting);
        p.setFont(font);
        const qreal y = run.style == Run::Superscript ? baseline - 8 : baseline;
        p.drawText(QPointF(x, y), run.text);
        x += QFontMetricsF(font).horizontalAdvance(run.text);
    }
}

// A line's runs read as plain text, the superscript 2 as "²".
QString plainText(const QList<Run> &runs)
{
    QString text;
    for (const Run &run : runs)
        text += run.style == Run::Superscript && run.text == "2" ? QString("²") : run.text;
    return text;
}

// The problem statement, black on white, 266 × 128 times scale: the designed
// picture at 1, and a sharper one for scaled screens at 2. Its lines are
// forms/about_box.h's kStatementLines, which screen readers hear as
// kSpokenStatement: a styled line that says something else stops the drawing.
QImage drawStatement(int scale)
{
    QImage image(266 * scale, 128 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const Run::Style i = Run::Italic;
    const auto line = [&p](int number, qreal baseline, const QList<Run> &runs) {
        const QString wanted = QString::fromUtf8(forms::about_box::kStatementLines[number]);
        if (plainText(runs) != wanted) {
            std::fprintf(stderr, "the statement's line %d does not read \"%s\"\n", number + 1,
                         qPrintable(wanted));
            std::exit(1);
        }
        drawLine(p, 10, baseline, runs);
    };
    line(0, 24, { { QString::fromUtf8(forms::about_box::kStatementLines[0]) } });
    line(1, 54,
             { { "a", i },
               { ", " },
               { "b", i },
               { ", " },
               { "c", i },
               { " (" },
               { "a", i },
               { " ≠ 0)." } });
    line(2, 86, { { QString::fromUtf8(forms::about_box::kStatementLines[2]) } });
    line(3, 116,
             { { "ax", i },
               { "2", Run::Superscript },
               { " + " },
               { "bx", i },
               { " + " },
               { "c", i },
               { " = 0." } });
    return image;
}

// Baseline JFIF, 8-bit samples, three components, 96 dots per inch.
bool saveJpeg(const QImage &image, int quality, const QString &path)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    jpeg_compress_struct compressor {};
    jpeg_error_mgr errors {};
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    jpeg_stdio_dest(&compressor, file);
    compressor.image_width = JDIMENSION(image.width());
    compressor.image_height = JDIMENSION(image.height());
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, quality, TRUE);
    compressor.write_JFIF_header = TRUE;
    compressor.density_unit = 1; // dots per inch
    compressor.X_density = 96;
    compressor.Y_density = 96;
    jpeg_start_compress(&compressor, TRUE);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    while (compressor.next_scanline < compressor.image_height) {
        auto *row = const_cast<JSAMPLE *>(rgb.constScanLine(int(compressor.next_scanline)));
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    std::fclose(file);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_resources <resources folder>\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    resources.mkpath("glyphs");
    resources.mkpath("icon");
    resources.mkpath("statement");

    const struct
    {
        const char *name;
        Drawing draw;
    } glyphs[] = { { "exit", drawExit },
                   { "compute", drawCheck },
                   { "statement", drawQuestion },
                   { "clear", drawRetry } };
    bool ok = true;
    for (const auto &glyph : glyphs)
        for (int size : { 18, 27, 36, 54 })
            ok &= save(render(18, size, glyph.draw),
                       resources.filePath(QString("glyphs/%1-%2.png").arg(glyph.name).arg(size)));
    for (int size : { 16, 32, 48, 64, 128, 256 })
        ok &= save(toSixteenColours(render(32, size, drawIcon)),
                   resources.filePath(QString("icon/quadratic-%1.png").arg(size)));
    ok &= saveJpeg(drawStatement(1), 94, resources.filePath("statement/statement.jpg"));
    ok &= saveJpeg(drawStatement(2), 94, resources.filePath("statement/statement@2x.jpg"));
    return ok ? 0 : 1;
}
