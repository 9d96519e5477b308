/*
 * Draws a video timing as a diagram and offers an editor for such a timing record. The diagram
 * scales the parts of a line and of a frame to its drawing area, and painting and labelPlaces
 * share one label layout. In the editor, the total of each direction has to hold the active size,
 * front porch, sync and a minimum back porch: a total that is too small is raised, and a part that
 * is too large is cut. Back porches are not edited but derived from the rest. Edits stay in the
 * controls until Apply copies them into m_record, completes it and emits sig_Apply.
 */
#include <korvowidgets/edidsupplementadvanced.h>

#include "stripparts.h"

#include <korvowidgets/freshrateselectedwidget.h>
#include <korvowidgets/ndoubleradiobutton.h>
#include <korvowidgets/nspinboxpushbutton.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <climits>
#include <cmath>

namespace Korvo {
namespace Widgets {

// A positive rate is taken as it is; otherwise the rate is worked out from the pixel clock in MHz
// and rounded to a whole number. A clock of 148.5 with totals of 2200 by 1125 gives 148500000 /
// 2200 / 1125 = 60. The back porches must already be set, as they are part of both totals.
void calcRefreshRate(Zelk::VESA::s_DMTSchemaData& data, float rate)
{
    if (rate > 0) {
        data.refreshRate = rate;
        return;
    }
    // Summed as floats, so that huge fields of a damaged record cannot wrap around to a small
    // total.
    const float hSum = float(data.hFrontPorch) + float(data.hSync) + float(data.hBackPorch) + float(data.hActive);
    const float vSum = float(data.vFrontPorch) + float(data.vSync) + float(data.vBackPorch) + float(data.vActive);
    if (data.pixelClock > 0 && hSum > 0 && vSum > 0) {
        const float q = data.pixelClock * 1000000.0f / hSum / vSum;
        if (q >= 0) {
            // Rounded in float: a damaged clock can give a quotient beyond any int.
            data.refreshRate = std::floor(q + 0.5f);
        } else {
            const int whole = int(q - 1);
            data.refreshRate = float(whole + int(q - whole + 0.5f));
        }
        return;
    }
    // Without a clock or with an empty total there is nothing to compute from, and the given zero
    // or negative rate is stored.
    data.refreshRate = rate;
}

EdidDMTSchemaDisplayWidget::EdidDMTSchemaDisplayWidget(QWidget* parent) : QWidget(parent) {}

// Fits one whole line and one whole frame into the drawing area. The sync counts twice because
// each train is drawn with a pulse at both ends. For a line of 2200 with a sync of 44 that makes
// 2244 units, so an area 374 pixels wide would get 1/6 pixel per unit.
void EdidDMTSchemaDisplayWidget::setCurDMTSchemaData(Zelk::VESA::s_DMTSchemaData data)
{
    m_data = data;
    const double h = double(data.hLeftBorder) + 2.0 * data.hSync + data.hFrontPorch + data.hRightBorder + data.hActive
                     + data.hBackPorch;
    const double v = double(data.vTopBorder) + 2.0 * data.vSync + data.vFrontPorch + data.vBottomBorder + data.vActive
                     + data.vBackPorch;
    // An empty record has no length to divide by, so the scale falls back to 1.
    m_hScale = h > 0 ? m_frame.width() / h : 1.0;
    m_vScale = v > 0 ? m_frame.height() / v : 1.0;
    update();
}

namespace {

// Places labels of the given lengths along one axis in lanes (rows above the horizontal
// train, columns beside the vertical one): each label as near its preferred start as the
// labels already in a lane allow, in the lane that moves it least, within [low, high].
QList<QPair<int, double>> placeInLanes(const QList<QPair<double, double>>& wanted, int lanes, double low, double high)
{
    constexpr double gap = 6;
    // Each lane remembers just the end of its last label, and this start value lies so far left
    // that the first label of a lane is never pushed.
    QVector<double> laneEnd(lanes, -1e9);
    QList<QPair<int, double>> placed;
    for (const auto& w : wanted) {
        const double length = w.second;
        // The inner qMax keeps the upper bound from falling under the lower one when a label is
        // longer than the space; such a label starts at low.
        const double preferred = qBound(low, w.first, qMax(low, high - length));
        int best = 0;
        double bestStart = 0, bestShift = 1e18;
        for (int lane = 0; lane < lanes; ++lane) {
            // Take labels of length 50 wanted at 10, 30 and 40, with two lanes. The first goes to
            // lane 0 and ends at 60. The second would move by 36 there, so it takes lane 1
            // unmoved. The third would move by 26 in lane 0 and by 46 in lane 1, so it starts at
            // 66 in lane 0.
            const double start = qMax(preferred, laneEnd[lane] + gap);
            // The strict comparison lets the lower lane win a tie, which is the row or column
            // nearer to the train.
            if (start - preferred < bestShift) {
                best = lane;
                bestStart = start;
                bestShift = start - preferred;
            }
        }
        laneEnd[best] = bestStart + length;
        // Results keep the order of the input, and layoutLabels relies on that when it matches
        // them to its parts by index.
        placed << qMakePair(best, bestStart);
    }
    return placed;
}

} // namespace

QFont EdidDMTSchemaDisplayWidget::labelFont() const
{
    // Small enough for two rows between the top and the horizontal train.
    QFont small = font();
    // A font sized in pixels reports a point size of -1 and is scaled by its pixel size instead,
    // but not below 8: 12 becomes 9, while 9 would become 7 and gets 8.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.8);
    else
        small.setPixelSize(qMax(8, small.pixelSize() * 4 / 5));
    return small;
}

// Works only from the stored record, the scales and the widget's size and font, so the places
// reported by labelPlaces are those that get painted. The four horizontal labels come first, then
// the four vertical ones.
QList<EdidDMTSchemaDisplayWidget::Label> EdidDMTSchemaDisplayWidget::layoutLabels() const
{
    const auto& d = m_data;
    const double hs = m_hScale, vs = m_vScale;
    const QFontMetricsF fm(labelFont());
    // Heights of the horizontal line and of its pulse. As y grows downward, a pulse at 75 hangs
    // below the line and one at 45 stands above it. paintEvent uses the same numbers, and both
    // have to change together.
    const double base = 60, pulse = d.hPolarity ? 75 : 45;
    QList<Label> labels;

    // Horizontal train: its labels in two rows above it, clear of a pulse above the line,
    // each on a leader from the part it names.
    const double hSyncMid = m_frame.left() + d.hSync * hs / 2;
    const double hBackMid = m_frame.left() + (d.hSync + d.hBackPorch / 2.0) * hs;
    // The parts follow each other as sync, back porch, left border, active, right border, front
    // porch. Each midpoint is the sum of the parts before it plus half its own length, and must
    // follow the order in which paintEvent draws them.
    const double hActiveStart = m_frame.left() + (d.hSync + d.hBackPorch + d.hLeftBorder) * hs;
    const double hActiveMid = hActiveStart + d.hActive * hs / 2;
    const double hFrontMid = hActiveStart + (d.hActive + d.hRightBorder + d.hFrontPorch / 2.0) * hs;
    // QT_TR_NOOP only marks the texts for translation. They are translated when used below, so the
    // current language applies.
    const struct
    {
        const char* text;
        double x, y;
    } hParts[] = {{QT_TR_NOOP("Hor Sync Time"), hSyncMid, pulse},
                  {QT_TR_NOOP("H Back Porch"), hBackMid, base},
                  {QT_TR_NOOP("Hor Active Video"), hActiveMid, base},
                  {QT_TR_NOOP("H Front Porch"), hFrontMid, base}};
    QList<QPair<double, double>> wanted;
    for (const auto& part : hParts) {
        const double w = fm.horizontalAdvance(tr(part.text));
        // Centres the label on its part; placeInLanes then moves it only as far as it has to.
        wanted << qMakePair(part.x - w / 2, w);
    }
    // The nearer row ends at 43, two pixels above the highest pulse, and the farther row ends two
    // pixels above the nearer. With a text height of 14 they cover 29 to 43 and 13 to 27.
    const double rows[] = {base - 17 - fm.height(), base - 19 - 2 * fm.height()}; // tops, the nearer first
    const auto hPlaced = placeInLanes(wanted, 2, 2, width() - 2);
    for (int i = 0; i < 4; ++i) {
        Label l;
        l.text = tr(hParts[i].text);
        l.rect = QRectF(hPlaced[i].second, rows[hPlaced[i].first], wanted[i].second, fm.height());
        l.anchor = QPointF(hParts[i].x, hParts[i].y);
        // The leader meets the label's lower edge at the point closest to the anchor, so it runs
        // straight down when the part lies under the label.
        l.leader = QPointF(qBound(l.rect.left(), l.anchor.x(), l.rect.right()), l.rect.bottom());
        labels << l;
    }

    // Vertical train: its labels turned by 90 degrees in two columns to the right of it (and
    // of its pulse), each beside the part it names.
    const double trainX = m_frame.left()
                          + (2.0 * d.hSync + d.hBackPorch + d.hLeftBorder + d.hActive + d.hRightBorder + d.hFrontPorch) * hs
                          + 10;
    // trainX above must come out equal to the value that paintEvent reaches by drawing, which is
    // the end of the second sync plus 10, or the leaders would miss the vertical line.
    const double top = m_frame.top();
    const double vSyncMid = top + d.vSync * vs / 2;
    const double vBackMid = top + (d.vSync + d.vBackPorch / 2.0) * vs;
    const double vActiveMid = top + (d.vSync + d.vBackPorch + d.vTopBorder + d.vActive / 2.0) * vs;
    const double vFrontMid = top + (d.vSync + d.vBackPorch + d.vTopBorder + d.vActive + d.vBottomBorder
                                    + d.vFrontPorch / 2.0) * vs;
    const struct
    {
        const char* text;
        double y;
    } vParts[] = {{QT_TR_NOOP("Ver Sync Time"), vSyncMid},
                  {QT_TR_NOOP("V Back Porch"), vBackMid},
                  {QT_TR_NOOP("Ver Acive Video"), vActiveMid},
                  {QT_TR_NOOP("V Front Porch"), vFrontMid}};
    wanted.clear();
    for (const auto& part : vParts) {
        const double w = fm.horizontalAdvance(tr(part.text));
        wanted << qMakePair(part.y - w / 2, w);
    }
    // A vertical pulse reaches at most 15 pixels to the right of the train, so an offset of 22
    // clears it. The second column follows the first with 4 pixels between them.
    const double columns[] = {trainX + 22, trainX + 22 + fm.height() + 4}; // left edges of the turned text
    const auto vPlaced = placeInLanes(wanted, 2, top, height() - 2);
    for (int i = 0; i < 4; ++i) {
        Label l;
        l.text = tr(vParts[i].text);
        l.turned = true;
        // Width and height change places because the text is turned: its length runs down the
        // widget.
        l.rect = QRectF(columns[vPlaced[i].first], vPlaced[i].second, fm.height(), wanted[i].second);
        l.anchor = QPointF(trainX, vParts[i].y);
        l.leader = QPointF(l.rect.left(), qBound(l.rect.top(), l.anchor.y(), l.rect.bottom()));
        labels << l;
    }
    return labels;
}

// Gives the text and rectangle of each label in widget coordinates. The caption in the active area
// is added last and measured in the widget's own font, as it is painted before the smaller label
// font is set.
QList<QPair<QString, QRectF>> EdidDMTSchemaDisplayWidget::labelPlaces() const
{
    QList<QPair<QString, QRectF>> places;
    for (const Label& l : layoutLabels())
        places << qMakePair(l.text, l.rect);
    const auto& d = m_data;
    const QRectF area(m_frame.left() + (d.hSync + d.hLeftBorder + d.hBackPorch) * m_hScale,
                      m_frame.top() + (d.vSync + d.vTopBorder + d.vBackPorch) * m_vScale, d.hActive * m_hScale,
                      d.vActive * m_vScale);
    const QString active = tr("Active Video");
    const QFontMetricsF fm(font());
    const QSizeF size(fm.horizontalAdvance(active), fm.height());
    places << qMakePair(active, QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size));
    return places;
}

void EdidDMTSchemaDisplayWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor sync(255, 0, 0), active(0, 255, 0), porch(255, 255, 0), grey(161, 162, 167), fill(86, 92, 104);
    const auto& d = m_data;
    const double hs = m_hScale, vs = m_vScale;
    const QRectF area(m_frame.left() + (d.hSync + d.hLeftBorder + d.hBackPorch) * hs,
                      m_frame.top() + (d.vSync + d.vTopBorder + d.vBackPorch) * vs, d.hActive * hs, d.vActive * vs);
    p.fillRect(area, fill);
    p.setPen(grey);
    p.drawText(area, Qt::AlignCenter, tr("Active Video"));

    // Horizontal train.
    const double base = 60, pulse = d.hPolarity ? 75 : 45;
    // x is the pen position of the horizontal train. Each segment moves it on and each edge leaves
    // it where it is, so the order of the calls below is the order of the parts on the screen.
    double x = 10;
    p.setPen(QPen(grey, 1));
    p.drawLine(QPointF(x, base), QPointF(m_frame.left(), base));
    x = m_frame.left();
    const auto segment = [&](double length, const QColor& colour, double level) {
        p.setPen(QPen(colour, 1));
        p.drawLine(QPointF(x, level), QPointF(x + length, level));
        x += length;
    };
    const auto edge = [&](double from, double to) {
        p.setPen(QPen(grey, 1));
        p.drawLine(QPointF(x, from), QPointF(x, to));
    };
    edge(base, pulse);
    segment(d.hSync * hs, sync, pulse);
    edge(pulse, base);
    segment(d.hBackPorch * hs, porch, base);
    segment(d.hLeftBorder * hs, grey, base);
    segment(d.hActive * hs, active, base);
    segment(d.hRightBorder * hs, grey, base);
    segment(d.hFrontPorch * hs, porch, base);
    // Kept before the second sync is drawn, because the outer frame painted at the end covers one
    // period without the repeated pulse.
    const double frontEndX = x;
    edge(base, pulse);
    segment(d.hSync * hs, sync, pulse);
    edge(pulse, base);
    // Uses the grey pen that the edge call just before has set.
    p.drawLine(QPointF(x, base), QPointF(x + 10, base));
    const double trainX = x + 10;

    // Vertical train, downward from the frame's top.
    const double vPulse = d.vPolarity ? trainX - 15 : trainX + 15;
    // y plays the role that x had before. A vertical pulse stands to the left of the train when
    // the polarity is set and to the right when it is not.
    double y = m_frame.top();
    const auto vsegment = [&](double length, const QColor& colour, double level) {
        p.setPen(QPen(colour, 1));
        p.drawLine(QPointF(level, y), QPointF(level, y + length));
        y += length;
    };
    const auto vedge = [&](double from, double to) {
        p.setPen(QPen(grey, 1));
        p.drawLine(QPointF(from, y), QPointF(to, y));
    };
    vedge(trainX, vPulse);
    vsegment(d.vSync * vs, sync, vPulse);
    vedge(vPulse, trainX);
    vsegment(d.vBackPorch * vs, porch, trainX);
    vsegment(d.vTopBorder * vs, grey, trainX);
    vsegment(d.vActive * vs, active, trainX);
    vsegment(d.vBottomBorder * vs, grey, trainX);
    vsegment(d.vFrontPorch * vs, porch, trainX);
    const double frontEndY = y;
    vedge(trainX, vPulse);
    vsegment(d.vSync * vs, sync, vPulse);
    vedge(vPulse, trainX);

    // The labels, each joined to the part it names by a leader where it stands apart.
    p.setFont(labelFont());
    const QFontMetricsF fm(labelFont());
    for (const Label& l : layoutLabels()) {
        p.setPen(QPen(grey, 1));
        // A leader of three pixels or less would be a mere speck, so it is left out.
        if (QLineF(l.anchor, l.leader).length() > 3)
            p.drawLine(l.anchor, l.leader);
        if (l.turned) {
            p.save();
            // Turning by 90 degrees makes the text run downward with its ascenders to the right.
            // The baseline is therefore moved in by the descent, so that the descenders stay
            // inside the rectangle.
            p.translate(l.rect.left() + fm.descent(), l.rect.top());
            p.rotate(90);
            p.drawText(QPointF(0, 0), l.text);
            p.restore();
        } else {
            // drawText takes a point on the baseline, not the top of the text, hence the added
            // ascent.
            p.drawText(QPointF(l.rect.left(), l.rect.top() + fm.ascent()), l.text);
        }
    }

    p.setPen(QPen(grey, 2));
    p.drawRect(QRectF(QPointF(m_frame.topLeft()), QPointF(frontEndX, frontEndY)));
    p.setPen(QPen(grey, 1, Qt::DashLine));
    // The dashed lines carry the edges of the active area up to the horizontal train and across to
    // the vertical one, where they meet the ends of the active segments.
    p.drawLine(area.topLeft(), QPointF(area.left(), base));
    p.drawLine(area.topRight(), QPointF(area.right(), base));
    p.drawLine(area.topRight(), QPointF(trainX, area.top()));
    p.drawLine(area.bottomRight(), QPointF(trainX, area.bottom()));
}

EdidSupplementAdvanced::EdidSupplementAdvanced(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 10, 10, 10);
    auto* row = new QHBoxLayout;
    m_diagram = new EdidDMTSchemaDisplayWidget(this);
    m_diagram->setFixedWidth(450);
    m_diagram->hide();
    row->addWidget(m_diagram);
    const auto column = [&](std::initializer_list<QWidget*> widgets) {
        auto* c = new QVBoxLayout;
        c->setSpacing(4);
        for (QWidget* w : widgets)
            c->addWidget(w, 0, Qt::AlignLeft);
        return c;
    };
    m_hTotal = new NSpinBoxPushbutton(this);
    m_hActive = new NSpinBoxPushbutton(this);
    m_hFront = new NSpinBoxPushbutton(this);
    m_hSync = new NSpinBoxPushbutton(this);
    m_hPolarity = new NDoubleRadioButton(this);
    m_vTotal = new NSpinBoxPushbutton(this);
    m_vActive = new NSpinBoxPushbutton(this);
    m_vFront = new NSpinBoxPushbutton(this);
    m_vSync = new NSpinBoxPushbutton(this);
    m_vPolarity = new NDoubleRadioButton(this);
    row->addLayout(column({m_hTotal, m_hActive, m_hFront, m_hSync, m_hPolarity}), 3);
    row->addLayout(column({m_vTotal, m_vActive, m_vFront, m_vSync, m_vPolarity}), 3);
    auto* rateColumn = new QHBoxLayout;
    auto* rateLabel = new QLabel(this);
    rateLabel->setProperty("SliderLineEditLineLabel", true);
    rateLabel->setFixedWidth(90);
    rateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rateLabel = rateLabel;
    m_refresh = new QToolButton(this);
    m_refresh->setProperty("FunctionPresupposePushButton", true);
    m_refresh->setFixedSize(90, 38);
    m_refresh->setMenu(new QMenu(m_refresh));
    auto* hz = new QLabel(QStringLiteral("Hz"), this);
    hz->setProperty("SliderLineEditLineLabel", true);
    rateColumn->addWidget(rateLabel);
    rateColumn->addSpacing(10);
    rateColumn->addWidget(m_refresh);
    rateColumn->addWidget(hz);
    auto* rateBox = new QVBoxLayout;
    rateBox->addLayout(rateColumn);
    rateBox->addStretch();
    row->addLayout(rateBox, 2);
    row->addStretch(2);
    row->addSpacing(60);
    outer->addLayout(row);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("QFrame{color:rgb(70, 74, 82)}"));
    outer->addWidget(line);
    auto* applyRow = new QHBoxLayout;
    applyRow->addSpacing(114);
    m_apply = new QPushButton(this);
    // A click on Apply leaves the keyboard focus in the editor being used.
    m_apply->setFocusPolicy(Qt::NoFocus);
    applyRow->addWidget(m_apply);
    applyRow->addStretch();
    outer->addLayout(applyRow);
    outer->addStretch();

    m_hTotal->setRange(848, m_limits.maxHTotal);
    m_hActive->setRange(m_limits.minHActive, m_limits.maxHActive);
    m_hFront->setRange(16, 8192);
    m_hSync->setRange(16, 8192);
    m_hPolarity->setValue(1);
    m_vTotal->setRange(609, m_limits.maxVTotal);
    m_vActive->setRange(m_limits.minVActive, m_limits.maxVActive);
    m_vFront->setRange(4, 8192);
    m_vSync->setRange(1, 8192);
    m_vPolarity->setValue(1);
    retranslateUi();
    // Connected last, so that no value change during the set-up reaches the slots, which would
    // correct values while other editors are not ready.
    connectAll(true);
}

EdidSupplementAdvanced::~EdidSupplementAdvanced()
{
    detachChildren(this);
}

// Clearing the list first means that a second call with true does not double the slots.
// setCurDMTSchemaData switches the connections off while it loads a record.
void EdidSupplementAdvanced::connectAll(bool on)
{
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
    if (!on)
        return;
    const auto link = [this](NSpinBoxPushbutton* e, void (EdidSupplementAdvanced::*slot)(int)) {
        m_connections << connect(e, &NSpinBoxPushbutton::sig_ValueChange, this, slot);
    };
    link(m_hTotal, &EdidSupplementAdvanced::slot_HTotalWideValueChange);
    link(m_vTotal, &EdidSupplementAdvanced::slot_VTotalWideValueChange);
    link(m_hActive, &EdidSupplementAdvanced::slot_HWideValueChange);
    link(m_vActive, &EdidSupplementAdvanced::slot_VWideValueChange);
    link(m_hFront, &EdidSupplementAdvanced::slot_HBeforeValueChange);
    link(m_vFront, &EdidSupplementAdvanced::slot_VBeforeValueChange);
    link(m_hSync, &EdidSupplementAdvanced::slot_HSynchronousValueChange);
    link(m_vSync, &EdidSupplementAdvanced::slot_VSynchronousValueChange);
    m_connections << connect(m_hPolarity, &NDoubleRadioButton::sig_ValueChange, this,
                             &EdidSupplementAdvanced::slot_HPolarityValueChange);
    m_connections << connect(m_vPolarity, &NDoubleRadioButton::sig_ValueChange, this,
                             &EdidSupplementAdvanced::slot_VPolarityValueChange);
    m_connections << connect(m_refresh, &QToolButton::clicked, this, [this] { slot_RefreshButtonChange(0); });
    m_connections << connect(m_apply, &QPushButton::clicked, this, &EdidSupplementAdvanced::slot_ButtonApply);
}

void EdidSupplementAdvanced::retranslateUi()
{
    m_hTotal->setTitle(tr("Horizontal total width"), true);
    m_hActive->setTitle(tr("Horizontal Addr Time"), true);
    m_hFront->setTitle(tr("Horizontal front shoulder"), true);
    m_hSync->setTitle(tr("Horizontal synchronization"), true);
    m_hPolarity->setTitle(tr("Horizontal polarity"));
    m_vTotal->setTitle(tr("Vertical total width"), true);
    m_vActive->setTitle(tr("Vertical Addr Time"), true);
    m_vFront->setTitle(tr("Vertical front shoulder"), true);
    m_vSync->setTitle(tr("Vertical sync"), true);
    m_vPolarity->setTitle(tr("Vertical polarity"));
    // Each title takes the width of its text in the font it is drawn with, the theme's, which
    // reaches it when polished (the fixed width cut the longer ones); the titles of one column
    // take the widest, so the value boxes still line up.
    const auto alignColumn = [](std::initializer_list<NSpinBoxPushbutton*> editors, NDoubleRadioButton* polarity) {
        // The widest title must be known before any width is set, hence the two loops. A polarity
        // control without a label child is left out.
        QList<QLabel*> titles;
        for (NSpinBoxPushbutton* e : editors)
            titles << e->titleLabel();
        if (auto* label = polarity->findChild<QLabel*>())
            titles << label;
        int widest = 0;
        for (QLabel* t : titles) {
            t->ensurePolished();
            widest = qMax(widest, t->fontMetrics().horizontalAdvance(t->text()) + 12);
        }
        for (QLabel* t : titles)
            t->setFixedWidth(widest);
    };
    alignColumn({m_hTotal, m_hActive, m_hFront, m_hSync}, m_hPolarity);
    alignColumn({m_vTotal, m_vActive, m_vFront, m_vSync}, m_vPolarity);
    // The cast holds because the constructor stores a QLabel in this member.
    static_cast<QLabel*>(m_rateLabel)->setText(tr("Refresh rate"));
    m_apply->setText(tr("Apply"));
}

// Also sets the band that totalChanged checks against; calling setConnectInfo alone leaves the
// band as it was.
void EdidSupplementAdvanced::setTotalTiming(const Model::s_ConnectorInfo& info, bool input)
{
    m_maxBand = info.getMaxBand();
    setConnectInfo(info, input);
}

void EdidSupplementAdvanced::setConnectInfo(const Model::s_ConnectorInfo& info, bool input)
{
    m_info = info;
    Model::s_ResolutionRangeInfo range;
    if (!Model::ConnectorConfig::instance()->findResolutionRangeInfo(Model::ConnectorType(info.connectorType), range,
                                                                     input)) {
        qDebug() << Q_FUNC_INFO << "get current ResolutionRangeInfo error!";
        // Leaves before any limit, step or range is touched, so the earlier ones stay in force.
        return;
    }
    m_limits.minHActive = range.minSize.width();
    m_limits.maxHActive = range.maxSize.width();
    m_limits.minVActive = range.minSize.height();
    m_limits.maxVActive = range.maxSize.height();
    m_hActive->setRange(m_limits.minHActive, m_limits.maxHActive);
    m_vActive->setRange(m_limits.minVActive, m_limits.maxVActive);
    // The step is what partChanged rounds the active width down to: for type 8, an entry of 1366
    // becomes 1360. A type without a case keeps the earlier step.
    switch (info.connectorType) {
    case 2: case 4: case 7: case 16:
        m_hActive->setStep(1);
        break;
    case 3: case 5: case 17:
        m_hActive->setStep(2);
        break;
    case 6:
        m_hActive->setStep(4);
        break;
    case 8:
        m_hActive->setStep(8);
        break;
    default:
        break;
    }
    // Grouped differently from the steps above: types 9 and 19, for example, set a largest total
    // but no step, and type 16 sets a step but no total.
    switch (info.connectorType) {
    case 2: case 4: case 7: case 9: case 19: case 22: case 23:
        m_limits.maxHTotal = m_limits.maxVTotal = 2248;
        break;
    case 3: case 5: case 17: case 20: case 21:
        m_limits.maxHTotal = m_limits.maxVTotal = 4400;
        break;
    case 6: case 8:
        m_limits.maxHTotal = m_limits.maxVTotal = 8800;
        break;
    default:
        break;
    }
    m_hTotal->setRange(848, m_limits.maxHTotal);
    m_vTotal->setRange(609, m_limits.maxVTotal);
}

// The back porch is what remains of the total: 2200 - 44 - 88 - 1920 = 148. If the parts leave
// less than the minimum, or exceed the total, the minimum is used. Totals are read by their low 16
// bits, as in setCurDMTSchemaData.
void EdidSupplementAdvanced::deriveBackPorches()
{
    auto& r = m_record;
    // In 64 bits: an active size above 2^31 (a damaged record) is a huge size, not a negative one.
    r.hBackPorch = quint32(qMax<qint64>(m_limits.minHBackPorch,
                                        qint64(quint16(r.hTotal)) - r.hSync - r.hFrontPorch - qint64(r.hActive)));
    r.vBackPorch = quint32(qMax<qint64>(m_limits.minVBackPorch,
                                        qint64(quint16(r.vTotal)) - r.vSync - r.vFrontPorch - qint64(r.vActive)));
}

void EdidSupplementAdvanced::setCurDMTSchemaData(const Zelk::VESA::s_DMTSchemaData& data)
{
    m_record = data;
    deriveBackPorches();
    // With the slots connected, a new value could be checked against editors that still hold the
    // previous record, and be cut or raised to fit them.
    connectAll(false);
    m_hTotal->setCurValue(quint16(m_record.hTotal), false);
    // An active size beyond int shows as the editor's maximum, not as a negative number.
    m_hActive->setCurValue(int(qMin<quint32>(m_record.hActive, 0x7FFFFFFF)), false);
    m_hFront->setCurValue(m_record.hFrontPorch, false);
    m_hSync->setCurValue(m_record.hSync, false);
    m_vTotal->setCurValue(quint16(m_record.vTotal), false);
    m_vActive->setCurValue(int(qMin<quint32>(m_record.vActive, 0x7FFFFFFF)), false);
    m_vFront->setCurValue(m_record.vFrontPorch, false);
    m_vSync->setCurValue(m_record.vSync, false);
    // Any other value matches neither choice, and the control keeps its setting.
    if (m_record.hPolarity == 0 || m_record.hPolarity == 1)
        m_hPolarity->setValue(m_record.hPolarity);
    if (m_record.vPolarity == 0 || m_record.vPolarity == 1)
        m_vPolarity->setValue(m_record.vPolarity);
    // totalChanged returns to these when it refuses an entry, so they must start from the loaded
    // record.
    m_lastHTotal = int(quint16(m_record.hTotal));
    m_lastVTotal = int(quint16(m_record.vTotal));
    connectAll(true);
}

void EdidSupplementAdvanced::setRefreshRate(float rate)
{
    m_refresh->setText(QString::number(rate, 'g', 6));
}

// The total that the band allows in one direction when the other has the given size plus 100. A
// band of 148500000 at 60 Hz with a size of 1025 gives 2475000 / 1125 = 2200.
unsigned int EdidSupplementAdvanced::getTatalTimingRange(unsigned int band, float rate, unsigned int size)
{
    // Written as a negation so that a NaN is turned away along with zero and negative rates.
    if (!(rate > 0))
        return 0;
    // A quotient beyond unsigned (a tiny rate) is no limit at all: the largest value, not a
    // wrapped one.
    const float range = float(band) / rate / (float(size) + 100.0f);
    // The bound is 2 to the power of 32, the first value that no longer fits; converting such a
    // float to unsigned would be undefined behaviour.
    return range < 4294967296.0f ? unsigned(range) : UINT_MAX;
}

// An empty or unreadable text gives 0. The product in totalChanged is then 0 and cannot exceed the
// band, and calcRefreshRate falls back to the pixel clock.
float EdidSupplementAdvanced::refreshText() const
{
    return m_refresh->text().toFloat();
}

// Checks an edited total in a fixed order: an entry over the band limit, or a vertical one over
// 4095 for type 3, goes back to the last accepted total; then the result is raised if the parts
// need more. With a band of 148500000, a rate of 60 and a vertical total of 1125, an entry of 2201
// needs 148567500 and is refused.
void EdidSupplementAdvanced::totalChanged(bool horizontal, int a)
{
    NSpinBoxPushbutton* total = horizontal ? m_hTotal : m_vTotal;
    NSpinBoxPushbutton* other = horizontal ? m_vTotal : m_hTotal;
    // A reference, so the assignment at the end updates the member of the right direction.
    int& last = horizontal ? m_lastHTotal : m_lastVTotal;
    const float r = refreshText();
    // A connector whose maximum band is not known (0) sets no band limit.
    if (m_maxBand != 0 && float(a) * r * float(other->getCurValue()) > float(m_maxBand))
        a = last;
    if (!horizontal && m_info.connectorType == 3 && a > 4095)
        a = last;
    const int minBP = horizontal ? m_limits.minHBackPorch : m_limits.minVBackPorch;
    // The least total that holds the parts. With a minimum back porch of 16, a sync of 44, a front
    // porch of 88 and an active size of 1920 it is 2068, so an entry of 2000 becomes 2068.
    const int s = minBP + (horizontal ? m_hSync : m_vSync)->getCurValue()
                  + (horizontal ? m_hFront : m_vFront)->getCurValue() + (horizontal ? m_hActive : m_vActive)->getCurValue();
    if (a < s)
        a = s;
    total->setCurValue(a, false);
    last = a;
}

// Fits an edited part into the total, which itself never changes here. With a total of 2200, an
// active size of 1920, a sync of 44 and a minimum back porch of 16, a front porch of 300 is cut to
// 2200 - 16 - 1964 = 220.
void EdidSupplementAdvanced::partChanged(NSpinBoxPushbutton* edited, bool horizontal, int v)
{
    NSpinBoxPushbutton* active = horizontal ? m_hActive : m_vActive;
    NSpinBoxPushbutton* front = horizontal ? m_hFront : m_vFront;
    NSpinBoxPushbutton* sync = horizontal ? m_hSync : m_vSync;
    NSpinBoxPushbutton* total = horizontal ? m_hTotal : m_vTotal;
    const int minBP = horizontal ? m_limits.minHBackPorch : m_limits.minVBackPorch;
    // The test for a positive step also keeps the remainder from dividing by zero.
    if (edited == active && active->getStep() > 0)
        v -= v % active->getStep();
    // The edited part counts as zero here, because its new value v is added separately in the
    // check below.
    const int others = (edited == active ? 0 : active->getCurValue()) + (edited == front ? 0 : front->getCurValue())
                       + (edited == sync ? 0 : sync->getCurValue());
    if (minBP + others + v > total->getCurValue())
        v = total->getCurValue() - minBP - others;
    edited->setCurValue(v, false);
}

// This slot and the seven after it only name the editor and the direction; the rules are in
// totalChanged and partChanged, so both directions behave alike.
void EdidSupplementAdvanced::slot_HTotalWideValueChange(int nValue)
{
    totalChanged(true, nValue);
}

void EdidSupplementAdvanced::slot_VTotalWideValueChange(int nValue)
{
    totalChanged(false, nValue);
}

void EdidSupplementAdvanced::slot_HWideValueChange(int nValue)
{
    partChanged(m_hActive, true, nValue);
}

void EdidSupplementAdvanced::slot_VWideValueChange(int nValue)
{
    partChanged(m_vActive, false, nValue);
}

void EdidSupplementAdvanced::slot_HBeforeValueChange(int nValue)
{
    partChanged(m_hFront, true, nValue);
}

void EdidSupplementAdvanced::slot_VBeforeValueChange(int nValue)
{
    partChanged(m_vFront, false, nValue);
}

void EdidSupplementAdvanced::slot_HSynchronousValueChange(int nValue)
{
    partChanged(m_hSync, true, nValue);
}

void EdidSupplementAdvanced::slot_VSynchronousValueChange(int nValue)
{
    partChanged(m_vSync, false, nValue);
}

// The order matters: the porches need the new totals and parts, and the rate may need the porches.
// When sig_Apply goes out the record is complete. Borders and pixel clock have no editor and keep
// the values they were loaded with.
void EdidSupplementAdvanced::slot_ButtonApply()
{
    auto& r = m_record;
    r.hTotal = quint32(m_hTotal->getCurValue());
    r.hActive = quint32(m_hActive->getCurValue());
    r.hFrontPorch = quint16(m_hFront->getCurValue());
    r.hSync = quint16(m_hSync->getCurValue());
    r.hPolarity = m_hPolarity->getValue();
    r.vTotal = quint32(m_vTotal->getCurValue());
    r.vActive = quint32(m_vActive->getCurValue());
    r.vFrontPorch = quint16(m_vFront->getCurValue());
    r.vSync = quint16(m_vSync->getCurValue());
    r.vPolarity = m_vPolarity->getValue();
    deriveBackPorches();
    calcRefreshRate(r, refreshText());
    emit sig_Apply();
}

void EdidSupplementAdvanced::slot_RefreshButtonChange(double)
{
    // The popup is made on first use and kept. Its connection stays out of m_connections, so
    // connectAll does not cut it.
    if (!m_popup) {
        m_popup = FreshRateSelectedWidget::createStandard(this);
        connect(m_popup, &FreshRateSelectedWidget::signal_freshRateChanged, this,
                &EdidSupplementAdvanced::slot_freshRateButtonChanged);
    }
    m_popup->setCurrentFreshRate(refreshText());
    const QPoint corner = m_refresh->mapToGlobal(m_refresh->rect().topRight());
    m_popup->move(corner.x() + 10, corner.y() - m_popup->height() / 2);
    m_popup->show();
}

// Changes only the text; the record gets the new rate on Apply.
void EdidSupplementAdvanced::slot_freshRateButtonChanged(const float& rate)
{
    m_refresh->setText(QString::number(rate, 'g', 6));
}

void EdidSupplementAdvanced::hideEvent(QHideEvent* event)
{
    // The popup does not exist until the rate button is first clicked, hence the null test.
    if (m_popup && m_popup->isVisible())
        m_popup->hide();
    QWidget::hideEvent(event);
}

} // namespace Widgets
} // namespace Korvo
