// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/graph_view.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/trace_player.h"

#include "cli/whole_file.h"

#include "forms/solution_window.h"

#include "lesson/graph_keys.h"
#include "lesson/graph_page.h"

#include "solver/decimal_separator.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStatusBar>
#include <QWheelEvent>

#include <cmath>
#include <optional>

namespace graph = lesson::graph;

namespace {

// The palettes of lesson::graph hold colours as strings, so every ink passes through here before
// it reaches QPen or QBrush; hex below is the way back.
QColor colour(const std::string &hex)
{
    return QColor(QString::fromStdString(hex));
}

// HexRgb writes "#rrggbb" without alpha, so a translucent colour of the desktop's palette is
// handed on as an opaque one.
std::string hex(const QColor &c)
{
    return c.name(QColor::HexRgb).toStdString();
}

QPointF at(const graph::Point &p)
{
    return QPointF(p.x, p.y);
}

} // namespace

// Layers are painted from back to front, each covering the one before: page, strokes, arrow heads,
// text boxes, curve, dots, texts. It uses the scene's own coordinates and no widget state, which
// lets paintEvent and GraphPng share it. The painter comes back with its pen, brush, font and
// antialiasing changed, so a caller that draws on must set its own.
void PaintScene(QPainter &painter, const graph::Scene &scene, const graph::Palette &palette)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, scene.width, scene.height), colour(palette.background));
    for (const graph::Stroke &s : scene.strokes) {
        QPen pen(colour(graph::InkColour(palette, s.ink)), scene.WidthOf(s));
        if (s.dashed)
            pen.setDashPattern({ 4, 3 });
        painter.setPen(pen);
        painter.drawLine(at(s.from), at(s.to));
    }
    // Filled without an outline, which would make the arrow heads larger than their points.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(palette.axis));
    for (const auto &head : scene.arrowHeads) {
        QPolygonF polygon;
        for (const graph::Point &p : head)
            polygon << at(p);
        painter.drawPolygon(polygon);
    }
    // The texts' boxes under the curve: a label beside a root hides the grid
    // and the axes, never a piece of the parabola.
    for (const graph::Text &t : scene.texts)
        if (!t.background.Empty())
            painter.fillRect(QRectF(QPointF(t.background.left, t.background.top),
                                    QPointF(t.background.right, t.background.bottom)),
                             colour(palette.background));
    // An empty curve has no front() to start the path from.
    if (!scene.curve.empty()) {
        // The clip keeps the curve inside the plot; restore() lifts it again, so that dots and
        // texts may reach over the plot's edge.
        painter.save();
        painter.setClipRect(QRectF(QPointF(scene.plotLeft, scene.plotTop), QPointF(scene.plotRight, scene.plotBottom)));
        QPainterPath path(at(scene.curve.front()));
        // The path already stands at point 0, so the lines start with point 1.
        for (std::size_t i = 1; i < scene.curve.size(); ++i)
            path.lineTo(at(scene.curve[i]));
        QPen pen(colour(palette.curve), scene.CurveWidth());
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        // Without this the brush left from the arrow heads would fill the area the curve encloses.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(palette.mark));
    for (const graph::Point &p : scene.dots)
        painter.drawEllipse(at(p), scene.DotRadius(), scene.DotRadius());
    QFont font = painter.font();
    // In pixels, not points: GraphPng records another resolution in its image, and a size in
    // points would change with it. int() drops any fraction.
    font.setPixelSize(int(scene.FontPixels()));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const graph::Text &t : scene.texts) {
        const QString text = QString::fromStdString(t.text);
        const double width = metrics.horizontalAdvance(text);
        // The painter wants the left end of the baseline, the scene gives the anchor. For a text
        // 30 wide anchored at x = 100 that is 100 for kStart, 85 for kMiddle and 70 otherwise.
        const double x = t.anchor == graph::Anchor::kStart ? t.at.x
                : t.anchor == graph::Anchor::kMiddle     ? t.at.x - width / 2
                                                           : t.at.x - width;
        painter.setPen(colour(graph::InkColour(palette, t.ink)));
        painter.drawText(QPointF(x, t.at.y), text);
    }
}

TGraphView::TGraphView(QWidget *parent) : QWidget(parent)
{
    setObjectName("Graph");
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromUtf8(forms::solution_window::kGraphName));
    setMinimumSize(120, 100);
    // Nothing to see: what screen readers are told of the trace point. In a
    // status bar, so that Orca says the point alone, not «уведомление»
    // before it, as it does for a notification of its own.
    auto *bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    bar->setGeometry(0, 0, 0, 0);
    bar->setFocusPolicy(Qt::NoFocus);
    m_announcer = new TSolutionBox(QString(), bar);
    m_announcer->setGeometry(0, 0, 0, 0);
    m_announcer->setFocusPolicy(Qt::NoFocus);
    m_player = new TTracePlayer(this);
    // A failure that comes by this signal, not as the result of Play, is announced every time: no
    // sayWhyNot is at hand here.
    connect(m_player, &TTracePlayer::failed, this, [this](const QString &reason) { soundFailed(reason, true); });
}

void TGraphView::StopListening()
{
    m_player->Stop();
}

// The sound stops because its samples belong to the plan just replaced. The spoken description is
// renewed with the plan, so that screen readers and the picture agree.
void TGraphView::SetPlan(const graph::Plan &plan)
{
    m_control.SetPlan(plan);
    m_player->Stop();
    setAccessibleDescription(QString::fromStdString(plan.spokenDescription));
    update();
}

// Drawn afresh at each call from the present view and size; nothing is cached, so painting,
// zooming, dragging and saving need no invalidation.
graph::Scene TGraphView::CurrentScene() const
{
    return graph::Draw(Plan(), View().x, View().y, width(), height(), solver::DecimalSeparator());
}

graph::Palette TGraphView::ScreenPalette() const
{
    const QPalette &p = palette();
    return graph::ScreenPalette(hex(p.color(QPalette::Base)), hex(p.color(QPalette::Text)),
                                hex(p.color(QPalette::Highlight)));
}

// The ring of the trace point and the focus frame are drawn here and not in PaintScene, which
// keeps them out of saved files.
void TGraphView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const graph::Palette palette = ScreenPalette();
    if (m_control.Empty()) {
        painter.fillRect(rect(), colour(palette.background));
        painter.setPen(colour(palette.text));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromUtf8(forms::solution_window::kGraphPlaceholder));
        return;
    }
    const graph::Scene scene = CurrentScene();
    PaintScene(painter, scene, palette);
    if (TracePoint()) {
        // The local variable hides the helper of the same name, hence the "::".
        const QPointF at = ::at(graph::PixelAt(scene, View(), TracePoint()->at));
        painter.setPen(QPen(colour(palette.text), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, 7, 7);
    }
    if (hasFocus()) {
        painter.setPen(QPen(colour(palette.text), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom sides at x + width and y + height. In a
        // widget 200 wide the sides run at x = 1 and x = 198, within its edge.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TGraphView::show(const graph::View &view)
{
    m_control.Show(view);
    update();
}

bool TGraphView::event(QEvent *event)
{
    // Esc closes the window, unless it stops the trace first.
    if (event->type() == QEvent::ShortcutOverride && IsListening()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // An accepted ShortcutOverride makes Qt deliver the key as an ordinary press instead of
        // firing the shortcut; keyPressEvent then passes Esc to m_control.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// The button takes the same path as a key: m_control decides from whether sound is playing, and
// carryOut does what it answers.
void TGraphView::ToggleListening()
{
    carryOut(m_control.Listen(IsListening()));
}

bool TGraphView::IsListening() const
{
    return m_player->IsPlaying();
}

qint64 TGraphView::PlayedMicroseconds() const
{
    return m_player->PlayedMicroseconds();
}

// Each attempt ends in a signal, soundAvailable or soundUnavailable, so that a listener can also
// take back an earlier failure.
void TGraphView::play(const std::vector<std::int16_t> &samples, bool sayWhyNot)
{
    QString reason;
    if (m_player->Play(samples, reason))
        Q_EMIT soundAvailable();
    else
        soundFailed(reason, sayWhyNot);
}

void TGraphView::soundFailed(const QString &reason, bool say)
{
    const QString message = QString::fromStdString(forms::solution_window::SoundUnavailableText(reason.toStdString()));
    if (say)
        Announce(m_announcer, message);
    Q_EMIT soundUnavailable(message);
}

namespace {

// A key as the shared key map names it: Qt gives a letter's key as its
// capital, the Russian layout's too (LatinKeyOf finds its Latin key).
lesson::graph_keys::Key keyOf(const QKeyEvent *event)
{
    using lesson::graph_keys::NamedKey;
    lesson::graph_keys::Key key;
    key.shift = event->modifiers() & Qt::ShiftModifier;
    key.control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left: key.named = NamedKey::kLeft; break;
    case Qt::Key_Right: key.named = NamedKey::kRight; break;
    case Qt::Key_Up: key.named = NamedKey::kUp; break;
    case Qt::Key_Down: key.named = NamedKey::kDown; break;
    case Qt::Key_Escape: key.named = NamedKey::kEscape; break;
    default:
        // Qt's codes below Key_Escape are Unicode characters: Key_H is 0x48, "H". Another special
        // key, such as F5, leaves both named and character as they were.
        if (event->key() < Qt::Key_Escape) // a character's code, not one of Qt's own keys
            key.character = static_cast<char32_t>(event->key());
        break;
    }
    return key;
}

} // namespace

void TGraphView::keyPressEvent(QKeyEvent *event)
{
    const lesson::graph_keys::Outcome outcome = m_control.Press(keyOf(event), IsListening(), solver::DecimalSeparator());
    if (!outcome.handled) {
        // The base class ignores the event, so a key the graph has no use for goes on to the
        // parent.
        QWidget::keyPressEvent(event);
        return;
    }
    carryOut(outcome);
}

void TGraphView::carryOut(const lesson::graph_keys::Outcome &outcome)
{
    // The order matters for speech: what the key says comes before the sound is tried, so a
    // failure announced by play follows it. update() only schedules the repaint.
    if (outcome.redraw)
        update();
    if (!outcome.said.empty())
        Announce(m_announcer, QString::fromStdString(outcome.said));
    if (outcome.sound == lesson::graph_keys::Outcome::Sound::kStop)
        m_player->Stop();
    else if (outcome.sound == lesson::graph_keys::Outcome::Sound::kPlay)
        play(outcome.samples, outcome.sayWhyNot);
}

void TGraphView::hideEvent(QHideEvent *event)
{
    m_player->Stop();
    QWidget::hideEvent(event);
}

void TGraphView::wheelEvent(QWheelEvent *event)
{
    if (m_control.Empty() || event->angleDelta().y() == 0)
        return;
    const QPointF at = event->position();
    // Taken before the view changes: the point under the pointer in the graph's units, about which
    // Zoomed works.
    const graph::Point about = graph::UnitsAt(CurrentScene(), View(), { at.x(), at.y() });
    // A wheel notch is 120 units. One notch forward gives the factor 1.25^-1 = 0.8, one back 1.25;
    // a touchpad's 60 counts as half a notch.
    const double notches = event->angleDelta().y() / 120.0;
    show(graph::Zoomed(View(), std::pow(1.25, -notches), about));
}

void TGraphView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    // The drag's start and the view at that moment, from which mouseMoveEvent reckons each step.
    m_dragFrom = event->position();
    m_dragView = View();
}

void TGraphView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_control.Empty())
        return;
    const graph::Scene scene = CurrentScene();
    const QPointF moved = event->position() - m_dragFrom;
    // Reckoned from the view at the press and the whole way moved, not from the last step, so
    // rounding does not add up and going back to the start restores the view. The shift is a share
    // of the plot: 100 pixels right in a plot 400 wide gives -0.25. The sign differs for y because
    // pixels count downwards.
    show(graph::Panned(m_dragView, -moved.x() / (scene.plotRight - scene.plotLeft),
                       moved.y() / (scene.plotBottom - scene.plotTop)));
}

bool TGraphView::SaveTo(const QString &path, QString &message) const
{
    const graph::Scene scene = CurrentScene();
    const auto failed = [&](const QString &reason) {
        message = QString::fromStdString(forms::solution_window::SaveFailedText(path.toStdString(), reason.toStdString()));
        return false;
    };
    // The whole file is made in memory first, in the paper palette whatever the desktop's colours,
    // then written in one go. The message is set only on failure.
    std::string bytes;
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        bytes = graph::Svg(scene, graph::PaperPalette());
    } else {
        bytes = GraphPng(scene, devicePixelRatioF());
    }
    std::string reason;
    if (!cli::posix::WriteWholeFile(path.toStdString(), bytes, cli::Language::kRussian, reason))
        return failed(QString::fromStdString(reason));
    return true;
}

std::string GraphPng(const graph::Scene &scene, double screenRatio)
{
    const double factor = graph::PageFactor(screenRatio);
    // A scene of 600 by 400 at factor 2 becomes 1200 by 800 pixels. QImage leaves them
    // uninitialised; the page PaintScene fills first covers them.
    QImage image(QSize(int(std::lround(scene.width * factor)), int(std::lround(scene.height * factor))),
                 QImage::Format_RGB32);
    // Set before the painter is made: it lets PaintScene go on in scene units while the lines land
    // on the finer pixels.
    image.setDevicePixelRatio(factor);
    // Printed at its resolution, the picture is as large as on the screen,
    // and as sharp as the screen is at 200 %: the same page as Windows'.
    const int dotsPerMetre = graph::PageDotsPerMetre(factor);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        // The block ends the painter before the image is encoded.
        QPainter painter(&image);
        PaintScene(painter, scene, graph::PaperPalette());
    }
    return PngBytes(image);
}

std::string PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to tell it from.
    QImageWriter(&buffer, "png").write(image);
    return bytes.toStdString();
}
