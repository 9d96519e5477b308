#include "widgettestsupport.h"

#include "testoutput.h"

// The page walk's look rules, used as they are.
#include "../../app/pages/driver/pagechecks.h"

#include <shippedtheme.h>

#include <korvores/korvores.h>
#include <korvoutils/theme.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDir>
#include <QStyle>
#include <QSettings>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace widgettest {

void installDarkTheme()
{
    Korvo::Resources::initialize();
    if (Korvo::Utils::Theme::instance())
        return;
    auto* theme = new Korvo::Utils::Theme(QStringLiteral("dark"));
    QSettings ini(Korvo::Utils::Theme::defaultThemeFile(), QSettings::IniFormat);
    theme->readSettings(ini);
    Korvo::Utils::Theme::setKorvoTheme(theme);
}

void useShippedSheet()
{
    static bool applied = false;
    if (!applied) {
        tiventest::applyShippedTheme();
        applied = true;
    }
}

QStringList fileDialogListing(const QWidget* dialog)
{
    QStringList names;
    const QAbstractItemModel* m = dialog->findChild<QListView*>("listViewRight")->model();
    for (int r = 0; r < m->rowCount(); ++r)
        names << m->index(r, 0).data().toString();
    names.sort();
    return names;
}

QString savePng(QWidget* widget, const QString& name)
{
    useShippedSheet();
    const QString path = tiventest::testOutputFile(QStringLiteral("korvowidgets"), name + ".png");
    widget->grab().save(path);
    return path;
}

QString shootOnHost(QWidget* widget, const QString& name, QSize size, QStringList* findings)
{
    useShippedSheet();
    QWidget host;
    host.setObjectName("GalleryHost");
    host.setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(widget);
    if (size.isValid())
        host.resize(size);
    host.show();
    QTest::qWaitForWindowExposed(&host);
    QApplication::processEvents();
    const QString path = savePng(&host, name);
    if (findings)
        *findings << lookFindings(widget, name);
    layout->removeWidget(widget);
    widget->setParent(nullptr);
    return path;
}

namespace {

bool seen(const QWidget* w)
{
    return w->isVisible() && !w->visibleRegion().isEmpty() && w->width() > 2 && w->height() > 2;
}

// Where a control or text is drawn, in the window's coordinates: a label's text where its
// alignment puts it, any other control its rectangle; only what its parents let show.
QRect drawnRect(const QWidget* w)
{
    const QPoint origin = w->mapTo(w->window(), QPoint(0, 0));
    QRect drawn = w->rect();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().trimmed().isEmpty() || label->wordWrap())
            return QRect();
        drawn = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(), int(label->alignment()),
                                             label->isEnabled(), label->text());
    }
    return drawn.intersected(w->visibleRegion().boundingRect()).translated(origin);
}

// Drawn by design with no content or state of its own: a table view's corner button, and
// the progress overlay, a checkable button whose check means nothing to the eye.
bool exempt(const QWidget* w)
{
    return w->inherits("QTableCornerButton") || w->property("maskProgress").toBool();
}

// The controls and texts of a widget, one per drawn thing: a spin box, slider or combo box
// counts whole, its inner parts not.
QList<QWidget*> drawnParts(QWidget* root)
{
    QList<QWidget*> parts;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!seen(w) || exempt(w))
            continue;
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != root->parentWidget(); p = p->parentWidget())
            inner = inner || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p);
        if (inner)
            continue;
        const bool label = qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().trimmed().isEmpty();
        if (label || qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w))
            parts << w;
    }
    return parts;
}

} // namespace

QStringList lookFindings(QWidget* root, const QString& name)
{
    QStringList findings, language;
    pagewalk::Options options;
    options.exempt = exempt;
    pagewalk::Checker(name, options, findings, language).check(root);

    const QList<QWidget*> parts = drawnParts(root);
    for (int i = 0; i < parts.size(); ++i) {
        const QRect a = drawnRect(parts[i]);
        for (int j = i + 1; j < parts.size(); ++j) {
            // A part of a compound (a label inside a button) lies on it by design.
            if (parts[i]->isAncestorOf(parts[j]) || parts[j]->isAncestorOf(parts[i]))
                continue;
            const QRect both = a.intersected(drawnRect(parts[j]));
            // A pixel or two of touching frames is not one drawn over the other.
            if (both.width() > 2 && both.height() > 2)
                findings << QStringLiteral("overlap %1 %2: over %3").arg(name, pagewalk::widgetPath(parts[i]),
                                                                        pagewalk::widgetPath(parts[j]));
        }
        // The text of a push button within what the sheet leaves inside its border and padding.
        if (auto* button = qobject_cast<QPushButton*>(parts[i]); button && !button->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            if (needed > room)
                findings << QStringLiteral("clipped %1 %2: \"%3\" needs %4 px inside its padding, has %5")
                                .arg(name, pagewalk::widgetPath(button), button->text())
                                .arg(needed)
                                .arg(room);
        }
        QWidget* window = parts[i]->window();
        const QPoint middle = a.isValid() ? a.center() : parts[i]->mapTo(window, parts[i]->rect().center());
        QWidget* hit = window->childAt(middle);
        if (parts[i]->isEnabled() && !qobject_cast<QLabel*>(parts[i]) && hit && hit != parts[i]
            && !parts[i]->isAncestorOf(hit))
            findings << QStringLiteral("hit %1 %2: a click at its middle reaches %3")
                            .arg(name, pagewalk::widgetPath(parts[i]), pagewalk::widgetPath(hit));
    }
    return findings;
}

void WidgetFixture::SetUp()
{
    ModelFixture::SetUp();
    installDarkTheme();
}

void pressSlidingOffAndBack(QAbstractButton* button)
{
    const QPoint on = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, on);
    for (const QPoint& to : {QPoint(on.x() + 500, on.y()), on}) {
        QMouseEvent move(QEvent::MouseMove, to, button->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
    }
    QTest::mouseRelease(button, Qt::LeftButton, {}, on);
}

} // namespace widgettest
