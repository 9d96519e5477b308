#pragma once
// The look rules that the page walk applies to every page, pop-up page and dialog, as a
// user would judge them: a button shows something, a state shows, nothing is clipped,
// live controls are in reach, and in Chinese every text is Chinese (or neutral).
// Each finding is one line "<rule> <page> <widget>: <detail>".

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace pagewalk {

// Where a widget sits, by object names (class names for unnamed ones), from the page down.
inline QString widgetPath(const QWidget* w)
{
    QStringList parts;
    for (const QWidget* p = w; p && parts.size() < 5; p = p->parentWidget()) {
        QString name = p->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            name = QString::fromLatin1(p->metaObject()->className());
        parts.prepend(name);
        if (p->isWindow())
            break;
    }
    return parts.join(QLatin1Char('/'));
}

// What the user sees of the widget: its rectangle rendered through its window.
inline QImage grabSeen(QWidget* w)
{
    QWidget* window = w->window();
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->grab(r).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Share of pixels inside the border (2 px) that differ from the most frequent colour by
// more than 24 in a channel.
inline double contentShare(const QImage& image, qreal dpr)
{
    const int inset = qRound(2 * dpr);
    const QRect inner = image.rect().adjusted(inset, inset, -inset, -inset);
    if (inner.width() <= 0 || inner.height() <= 0)
        return 1.0;
    QHash<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[line[x]];
    }
    QRgb mode = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            mode = it.key();
        }
    int differing = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        const int d = std::max({qAbs(qRed(c) - qRed(mode)), qAbs(qGreen(c) - qGreen(mode)), qAbs(qBlue(c) - qBlue(mode))});
        if (d > 24)
            differing += it.value();
    }
    return double(differing) / double(inner.width() * inner.height());
}

inline bool hasCjk(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x3000 && u <= 0x303F)
            || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

inline QString plainText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// The longest line of a text in a font, in pixels.
inline int textAdvance(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

// Text set through the library's eliding helpers: shortened with an ellipsis, the whole
// text kept as tool tip.
inline bool isElided(const QString& text, const QString& toolTip)
{
    return text.contains(QChar(0x2026)) && !toolTip.isEmpty() && toolTip != text;
}

struct Options
{
    bool live = false;      // the live controls must be wholly visible
    bool language = false;  // every text must be Chinese or neutral
    // Names the model gave (device, screens, inputs, outputs, layers, presets) and other
    // language-neutral texts of this run.
    QSet<QString> neutralNames;
    // Object names of the controls that must stay in reach.
    QSet<QString> liveNames;
    // Widgets (by object name or property) whose look by design has no content.
    std::function<bool(const QWidget*)> exempt;
    // Classes of the covers laid over controls on purpose (a mask, a sliding panel): a
    // control under one is not judged on whether a click reaches it.
    QStringList coverClasses;
    // Dynamic properties that carry a state the look must show (both values differ).
    QStringList stateProperties;
};

// Calls show(what, text) for every text a widget shows the user: its tool tip, its text or
// title, a line edit's placeholder, a combo box's items, a tab bar's tabs and a header's
// sections.
inline void forEachText(const QWidget* w, const std::function<void(const QString& what, const QString& text)>& show)
{
    if (!w->toolTip().isEmpty())
        show(QStringLiteral("tool tip"), w->toolTip());
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        show(QStringLiteral("text"), b->text());
    else if (auto* l = qobject_cast<const QLabel*>(w))
        show(QStringLiteral("text"), l->text());
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        show(QStringLiteral("title"), g->title());
    else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (!qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
            show(QStringLiteral("placeholder"), e->placeholderText());
    } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i)
            show(QStringLiteral("item"), c->itemText(i));
    } else if (auto* t = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i) {
            show(QStringLiteral("tab"), t->tabText(i));
            show(QStringLiteral("tab tool tip"), t->tabToolTip(i));
        }
    } else if (auto* h = qobject_cast<const QHeaderView*>(w)) {
        if (const QAbstractItemModel* model = h->model()) {
            const int n = h->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
            for (int i = 0; i < n; ++i)
                if (!h->isSectionHidden(i))
                    show(QStringLiteral("header"), model->headerData(i, h->orientation()).toString());
        }
    }
}

class Checker
{
public:
    Checker(QString page, const Options& options, QStringList& findings, QStringList& languageFindings)
        : m_page(std::move(page))
        , m_options(options)
        , m_findings(findings)
        , m_language(languageFindings)
    {
    }

    void check(QWidget* root)
    {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        if (m_options.language && root->isWindow())
            text(root, root->windowTitle(), QStringLiteral("title"));
        for (QWidget* w : widgets) {
            if (!w->isVisible() || w->visibleRegion().isEmpty())
                continue;
            reach(w);
            if (covered(w))
                continue;
            if (m_options.live && m_options.liveNames.contains(w->objectName()))
                live(w);
            if (m_options.exempt && m_options.exempt(w))
                continue;
            // Partly scrolled out of a scroll area: judged at the scroll position that shows
            // it whole. Cut by any other parent: clipped.
            const QWidget* cutBy = nullptr;
            if (!wholeInParents(w, cutBy)) {
                if (!cutBy)
                    continue;
                auto* label = qobject_cast<QLabel*>(w);
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                    || (label && !label->text().trimmed().isEmpty()))
                    report("clipped", w, QStringLiteral("partly outside %1").arg(widgetPath(cutBy)));
                continue;
            }
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                button(b);
            else if (auto* l = qobject_cast<QLabel*>(w))
                label(l);
            else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
                spinBox(s);
            state(w);
            if (m_options.language)
                languageOf(w);
        }
    }

private:
    // A widget lying under another one (a floating panel over a view) is not what the user
    // sees there.
    static bool covered(const QWidget* w)
    {
        const QWidget* window = w->window();
        const QWidget* top = window->childAt(w->mapTo(window, w->rect().center()));
        return top && top != w && !w->isAncestorOf(top);
    }

    // A click where an enabled button, tool button or check box is drawn (the centre of its
    // visible part), or a tab of a tab bar, must reach it.
    void reach(QWidget* w)
    {
        // A control that lets its clicks through on purpose (a part of a compound button, a
        // tile whose bar takes the tap) is no click target of its own.
        if (!w->isEnabled())
            return;
        for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
            if (p->testAttribute(Qt::WA_TransparentForMouseEvents))
                return;
        if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i) && bar->isTabEnabled(i))
                    reachAt(bar, bar->tabRect(i), QStringLiteral("tab \"%1\" ").arg(bar->tabText(i)));
        } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            reachAt(w, w->rect(), QString());
        }
    }

    void reachAt(QWidget* w, const QRect& area, const QString& what)
    {
        // The part of the area that every parent up to the window shows.
        QRect seen = area;
        QPoint offset;
        const QWidget* child = w;
        for (const QWidget* p = w->parentWidget(); p && !child->isWindow(); child = p, p = p->parentWidget()) {
            offset += child->pos();
            seen &= p->rect().translated(-offset);
        }
        if (seen.isEmpty())
            return;
        const QPoint global = w->mapToGlobal(seen.center());
        const QWidget* window = w->window();
        // An open pop-up, menu or dialog over the window is not the page's doing.
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top != window && top->isVisible() && top->windowType() != Qt::Window && top->geometry().contains(global))
                return;
        const QWidget* hit = window->childAt(window->mapFromGlobal(global));
        if (!hit)
            hit = window;
        if (hit == w || w->isAncestorOf(hit))
            return;
        for (const QWidget* cover = hit; cover && cover != window; cover = cover->parentWidget())
            for (const QString& name : m_options.coverClasses)
                if (cover->inherits(name.toLatin1().constData()) && !cover->isAncestorOf(w))
                    return;
        report("reach", w, QStringLiteral("%1a click at its centre reaches %2").arg(what, widgetPath(hit)));
    }

    // A widget whose state property the style sheet turns into a look: both values differ.
    void state(QWidget* w)
    {
        const QList<QByteArray> names = w->dynamicPropertyNames();
        for (const QString& property : m_options.stateProperties) {
            const QByteArray name = property.toLatin1();
            if (!names.contains(name))
                continue;
            const QVariant was = w->property(name.constData());
            const QImage seen = grabSeen(w);
            w->setProperty(name.constData(), !was.toBool());
            repolish(w);
            const QImage other = grabSeen(w);
            w->setProperty(name.constData(), was);
            repolish(w);
            if (other == seen)
                report("state", w, QStringLiteral("%1 true and false look the same").arg(property), seen, other);
        }
    }

    static void repolish(QWidget* w)
    {
        w->style()->unpolish(w);
        w->style()->polish(w);
        w->update();
    }

    // True when every parent shows the widget's whole rectangle; otherwise cutBy is the
    // first parent that cuts it, or null when that parent is a scroll area's viewport.
    static bool wholeInParents(const QWidget* w, const QWidget*& cutBy)
    {
        QRect r = w->rect();
        const QWidget* child = w;
        for (const QWidget* p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
            r.translate(child->pos());
            // Two pixels of a frame or margin may overlap the parent's edge without cutting
            // anything a user reads.
            if (!p->rect().contains(r.adjusted(2, 2, -2, -2))) {
                auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
                cutBy = area && area->viewport() == p ? nullptr : p;
                return false;
            }
            if (p->isWindow())
                break;
        }
        return true;
    }

    void report(const char* rule, const QWidget* w, const QString& detail, const QImage& a = QImage(),
                const QImage& b = QImage())
    {
        const QString line = QStringLiteral("%1 %2 %3: %4").arg(QLatin1String(rule), m_page, widgetPath(w), detail);
        if (m_findings.contains(line))
            return;
        m_findings << line;
        // For work on the looks: TIVEN_PAGES_DEBUG names a folder for the grabs behind a finding.
        const QString debug = qEnvironmentVariable("TIVEN_PAGES_DEBUG");
        if (!debug.isEmpty() && !a.isNull()) {
            const QString base = QStringLiteral("%1/%2").arg(debug).arg(m_findings.size());
            a.scaled(a.size() * 4).save(base + QStringLiteral("-a.png"));
            if (!b.isNull())
                b.scaled(b.size() * 4).save(base + QStringLiteral("-b.png"));
            QStringList properties;
            for (const QByteArray& name : w->dynamicPropertyNames())
                properties << QString::fromLatin1(name) + QLatin1Char('=') + w->property(name.constData()).toString();
            QFile names(debug + QStringLiteral("/index.txt"));
            if (names.open(QIODevice::Append))
                names.write(QStringLiteral("%1 %2 [%3 %4x%5 %6]\n")
                                .arg(m_findings.size())
                                .arg(line, QString::fromLatin1(w->metaObject()->className()))
                                .arg(w->width())
                                .arg(w->height())
                                .arg(properties.join(QLatin1Char(' ')))
                                .toUtf8());
        }
    }

    void button(QAbstractButton* b)
    {
        const qreal dpr = b->devicePixelRatioF();
        const QImage seen = grabSeen(b);
        // "No text": the button has none, or drawing it without its text changes nothing.
        // "No picture": without its text, next to nothing differs from its fill.
        // The text may be the button's own or that of labels it holds (a tile's name).
        QImage bare = seen;
        bool textShows = false;
        QList<QPair<QLabel*, QString>> labels;
        for (QLabel* l : b->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty())
                labels << qMakePair(l, l->text());
        if (!b->text().isEmpty() || !labels.isEmpty()) {
            const QString text = b->text();
            b->setText(QString());
            for (const auto& l : labels)
                l.first->setText(QString());
            bare = grabSeen(b);
            b->setText(text);
            for (const auto& l : labels)
                l.first->setText(l.second);
            textShows = bare != seen;
        }
        // A check box or radio button draws its mark from one side; the rest of its
        // rectangle is the layout's room, not the control's content.
        QImage content = bare;
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->sizeHint().width() < b->width()) {
            const int w = qRound(b->sizeHint().width() * dpr);
            content = bare.copy(b->layoutDirection() == Qt::RightToLeft ? bare.width() - w : 0, 0, w, bare.height());
        }
        if (!textShows && b->width() > 8 && b->height() > 8 && contentShare(content, dpr) < 0.02)
            report("blank", b, QStringLiteral("no text or picture (%1)").arg(b->text()), seen);
        // A part of a compound button (an icon button inside a tab button) changes state
        // with the button it belongs to; that button's own rules judge the whole.
        bool part = false;
        for (const QWidget* p = b->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            part = part || qobject_cast<const QAbstractButton*>(p);
        if (b->isCheckable() && !part) {
            QButtonGroup* group = b->group();
            const QSignalBlocker blockButton(b);
            const QSignalBlocker blockGroup(group);
            const bool exclusive = group && group->exclusive();
            const bool autoExclusive = b->autoExclusive();
            if (group)
                group->setExclusive(false);
            b->setAutoExclusive(false);
            const bool was = b->isChecked();
            // A push button shown chosen is made flat as it is checked (the console panel's
            // groups): its other state is neither.
            auto* push = qobject_cast<QPushButton*>(b);
            const bool flatMark = push && was && push->isFlat();
            b->setChecked(!was);
            if (flatMark)
                push->setFlat(false);
            const QImage other = grabSeen(b);
            if (flatMark)
                push->setFlat(true);
            b->setChecked(was);
            b->setAutoExclusive(autoExclusive);
            if (group)
                group->setExclusive(exclusive);
            if (other == seen)
                report("state", b, QStringLiteral("checked and unchecked look the same%1")
                                        .arg(b->isEnabled() ? QString() : QStringLiteral(" (disabled)")), seen, other);
        }
        if (b->isEnabled() && !part) {
            b->setEnabled(false);
            const QImage disabled = grabSeen(b);
            b->setEnabled(true);
            if (disabled == seen)
                report("state", b, QStringLiteral("enabled and disabled look the same"), seen, disabled);
        }
        const QString text = b->text();
        if (!text.isEmpty() && !isElided(text, b->toolTip())) {
            // A button of fixed width (a console key) needs room for its text and a margin;
            // any other button its size hint.
            auto* tool = qobject_cast<QToolButton*>(b);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull())
                return;  // the text is not drawn
            int needed = b->sizeHint().width();
            if (b->minimumWidth() == b->maximumWidth()) {
                needed = textAdvance(b->fontMetrics(), text) + 8;
                if (!b->icon().isNull() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon))
                    needed += b->iconSize().width() + 4;
            }
            if (needed > b->width())
                report("clipped", b, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(b->width()));
        }
    }

    void label(QLabel* l)
    {
        const QString text = plainText(l->text());
        if (text.trimmed().isEmpty() || (l->pixmap() && !l->pixmap()->isNull()) || l->movie())
            return;
        if (isElided(text, l->toolTip()))
            return;
        if (l->wordWrap()) {
            const int needed = l->heightForWidth(l->width());
            if (needed > l->height())
                report("clipped", l, QStringLiteral("\"%1\" needs %2 px high, has %3").arg(text).arg(needed).arg(l->height()));
            return;
        }
        const int indent = l->indent() > 0 ? l->indent() : 0;
        const int needed = textAdvance(l->fontMetrics(), text) + 2 * l->margin() + indent;
        const int has = l->contentsRect().width();
        if (needed > has)
            report("clipped", l, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(has));
        // The glyphs' ink must fit in height too: the lines above the last at their spacing,
        // the last one at its glyphs' own height.
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QFontMetrics fm = l->fontMetrics();
        const int high = (lines.size() - 1) * fm.lineSpacing() + fm.tightBoundingRect(lines.last()).height() + 2 * l->margin();
        if (high > l->contentsRect().height())
            report("clipped", l, QStringLiteral("\"%1\" needs %2 px high, has %3").arg(text).arg(high).arg(l->contentsRect().height()));
    }

    void spinBox(QAbstractSpinBox* s)
    {
        QString widest;
        if (auto* i = qobject_cast<QSpinBox*>(s)) {
            for (int v : {i->minimum(), i->maximum()}) {
                QString number = i->locale().toString(v);
                number.remove(i->locale().groupSeparator());
                const QString t = i->prefix() + number + i->suffix();
                if (t.size() > widest.size())
                    widest = t;
            }
        } else if (auto* d = qobject_cast<QDoubleSpinBox*>(s)) {
            for (double v : {d->minimum(), d->maximum()}) {
                QString number = d->locale().toString(v, 'f', d->decimals());
                number.remove(d->locale().groupSeparator());
                const QString t = d->prefix() + number + d->suffix();
                if (t.size() > widest.size())
                    widest = t;
            }
        } else {
            return;
        }
        const QLineEdit* edit = s->findChild<QLineEdit*>();
        if (!edit)
            return;
        const QMargins m = edit->textMargins();
        const int has = edit->contentsRect().width() - m.left() - m.right() - 4;
        const int needed = s->fontMetrics().horizontalAdvance(widest);
        if (needed > has)
            report("clipped", s, QStringLiteral("\"%1\" needs %2 px, has %3").arg(widest).arg(needed).arg(has));
    }

    void live(QWidget* w)
    {
        const QRegion seen = w->visibleRegion();
        const QWidget* window = w->window();
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (seen != QRegion(w->rect()) || !window->rect().contains(inWindow))
            report("live", w, QStringLiteral("only %1 of %2x%3 visible")
                                  .arg(seen.boundingRect().width() * seen.boundingRect().height())
                                  .arg(w->width())
                                  .arg(w->height()));
    }

    bool neutral(const QString& text) const
    {
        static const QRegularExpression pattern(QStringLiteral(
            "^[\\s\\d.,:;%x×*@/+\\-–()\\[\\]#<>=|~…]*"
            "(Hz|px|ms|s|MHz|KB|MB|GB|V|℃|°C|fps|bps|Mbps|dB)?[\\s\\d.,:%x×*@/+\\-()]*$"));
        static const QRegularExpression words(QStringLiteral(
            "^(PGM|PVW|PGM/PVW|AUX|MVR|OSD|EDID|HDCP|RGB|YUV|IP|MAC|USB|LAN|TCP|UDP|DVI|HDMI|DP|SDI|VGA|CVBS|HDBaseT|"
            "DVI-I|DVI-D|HDMI 1\\.4|HDMI 2\\.0|DP 1\\.2|12G-SDI|3G-SDI|SL|DL|R|G|B|X|Y|W|H|V\\d[\\d.]*|"
            "YCbCr|ETH\\d*|In\\d+(-\\d+)?|Out\\d+(-\\d+)?|"
            "English|Chinese|简体中文|OK|\\+|-|–|×|\\.\\.\\.)$"));
        // Signs only (window buttons, arrows): no letter to translate.
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        const QString t = text.trimmed();
        // A neutral word as a field's label ("ETH1:") is as neutral as the word.
        const QString word = QString(t).remove(QRegularExpression(QStringLiteral("[:：]$")));
        if (t.isEmpty() || !letter.match(t).hasMatch() || pattern.match(t).hasMatch() || words.match(word).hasMatch())
            return true;
        if (m_options.neutralNames.contains(t))
            return true;
        // A name the model gave followed or led by a number or a neutral word.
        for (const QString& name : m_options.neutralNames)
            if (!name.isEmpty() && t.startsWith(name) && neutral(t.mid(name.size()).remove(QRegularExpression(QStringLiteral("^[-_ ]+")))))
                return true;
        // The product's name with its version, and a device's serial or MAC in hex.
        static const QRegularExpression product(QStringLiteral("^(Tiven V\\d+(\\.\\d+)*|[0-9A-F]{12})$"));
        if (product.match(t).hasMatch())
            return true;
        // IP addresses, versions and dates.
        static const QRegularExpression address(QStringLiteral(
            "^([\\w .-]*\\(?\\d{1,3}(\\.\\d{1,3}){3}(:\\d+)?\\)?|[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}|V?\\d+(\\.\\d+)+\\w*)$"));
        return address.match(t).hasMatch();
    }

    void text(const QWidget* w, const QString& value, const QString& what)
    {
        const QString plain = plainText(value).trimmed();
        if (plain.isEmpty() || hasCjk(plain) || neutral(plain))
            return;
        const QString line = QStringLiteral("language %1 %2 %3: \"%4\"").arg(m_page, widgetPath(w), what, plain);
        if (!m_language.contains(line))
            m_language << line;
    }

    void languageOf(const QWidget* w)
    {
        forEachText(w, [this, w](const QString& what, const QString& value) { text(w, value, what); });
    }

    QString m_page;
    const Options& m_options;
    QStringList& m_findings;
    QStringList& m_language;
};

} // namespace pagewalk
